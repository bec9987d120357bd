#include <string>

#include <gtest/gtest.h>

#include "data/elementstore.h"
#include "molweight/molweight.h"

using namespace quorvin;

namespace {

template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& row)
{
    return row.param.name;
}

double MassOf(std::string_view formula)
{
    const FormulaResult result = EvaluateFormula(formula);
    EXPECT_TRUE(result.Ok()) << formula << ": " << (result.Ok() ? "" : FormulaErrorMessage(*result.Error));
    return result.Mass;
}

// Well-formed formulas and the result field's text.
struct KnownMass {
    const char* name;
    const char* formula;
    const char* text;
};

class KnownMassTest : public testing::TestWithParam<KnownMass> {};

TEST_P(KnownMassTest, ShowsMass)
{
    EXPECT_EQ(FormulaResultText(EvaluateFormula(GetParam().formula)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, KnownMassTest,
    testing::Values(KnownMass{"Water", "H2O", "Molecular Weight: 18.015 g/mole"},
                    KnownMass{"Salt", "NaCl", "Molecular Weight: 58.443 g/mole"},
                    KnownMass{"BlankBetweenSymbols", "Na Cl", "Molecular Weight: 58.443 g/mole"},
                    KnownMass{"Group", "Ca(OH)2", "Molecular Weight: 74.095 g/mole"},
                    KnownMass{"GroupAfterCount", "Fe2(SO4)3", "Molecular Weight: 399.879 g/mole"},
                    KnownMass{"Sucrose", "C12H22O11", "Molecular Weight: 342.301 g/mole"},
                    KnownMass{"Hydrate", "CuSO4.5H2O", "Molecular Weight: 249.684 g/mole"},
                    KnownMass{"HydrateAfterGroup", "KAl(SO4)2.12H2O", "Molecular Weight: 474.389 g/mole"},
                    KnownMass{"ThreeLetterSymbol", "Uuo", "Molecular Weight: 269.000 g/mole"}),
    RowName<KnownMass>);

// Formulas whose structure must come to the same mass as a flat spelling.
struct SameMass {
    const char* name;
    const char* formula;
    const char* flat;
};

class SameMassTest : public testing::TestWithParam<SameMass> {};

TEST_P(SameMassTest, EqualsFlatFormula)
{
    EXPECT_NEAR(MassOf(GetParam().formula), MassOf(GetParam().flat), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, SameMassTest,
    testing::Values(SameMass{"NestedGroups", "K4[Fe(CN)6]", "K4FeC6N6"},
                    SameMass{"DeepNesting", "((((H)2)3)5)7", "H210"},
                    SameMass{"BracketsAndParentheses", "[Co(NH3)6]Cl3", "CoN6H18Cl3"},
                    SameMass{"GroupInsideHydrate", "CuSO4.5(H2O)", "CuSO4H10O5"},
                    SameMass{"NestedGroupsInsideHydrate", "Na2CO3.10[H(OH)]", "Na2CO3H20O10"},
                    SameMass{"MiddleDotSeparator", "CuSO4\u00b75H2O", "CuSO4H10O5"},
                    SameMass{"StarSeparator", "CuSO4*5H2O", "CuSO4H10O5"},
                    SameMass{"SeveralParts", "2NH3.H2O.3HCl", "N2H6H2OH3Cl3"},
                    SameMass{"LeadingCoefficient", "2H2O", "H4O2"},
                    SameMass{"BlanksBetweenTokens", " Ca ( O H ) 2 . 3 H 2 O ", "Ca(OH)2.3H2O"},
                    SameMass{"TabsAreBlanks", "Ca\t(OH)2", "Ca(OH)2"},
                    SameMass{"OneIsAllowed", "H1O1", "HO"},
                    SameMass{"CountJustInside", "H1000000", "[[H1000]1000]"},
                    SameMass{"CapitalsSplitSymbols", "CO", "OC"}),
    RowName<SameMass>);

TEST(FormulaEvaluatorTest, SymbolsAreTheStoreSymbols)
{
    // Every element from 1 to 118 is typed as the store spells its symbol.
    for (int z = 1; z <= LastElement; ++z) {
        std::string symbol = Element(z).Symbol;
        if (symbol.front() == ' ')
            symbol.erase(0, 1);
        EXPECT_EQ(MassOf(symbol), Element(z).AtomicMass) << symbol;
    }
}

TEST(FormulaEvaluatorTest, SumsInDoublePrecision)
{
    // A single-precision sum of a thousand hydrogens drifts in the third decimal.
    std::string formula;
    for (int i = 0; i < 1000; ++i)
        formula += "H";
    EXPECT_NEAR(MassOf(formula), 1000 * Element(1).AtomicMass, 1e-9);
}

TEST(FormulaEvaluatorTest, ReadsFormulasOfAnyLength)
{
    // Far past any field width: the last element still counts, and an error
    // at the very end is still found.
    std::string formula;
    for (int i = 0; i < 5000; ++i)
        formula += "H2O";
    EXPECT_NEAR(MassOf(formula + "Uuo"), 5000 * MassOf("H2O") + Element(118).AtomicMass, 1e-6);

    const FormulaResult broken = EvaluateFormula(formula + "Xx");
    ASSERT_FALSE(broken.Ok());
    EXPECT_EQ(broken.Error->Kind, FormulaErrorKind::UnknownElement);
    EXPECT_EQ(broken.Error->Position, 15001);
}

// Malformed formulas: the first fault read from the left, with its position.
struct Malformed {
    const char* name;
    const char* formula;
    FormulaErrorKind kind;
    int position;
    const char* text;
};

void PrintTo(const Malformed& m, std::ostream* os)
{
    *os << m.formula;
}

class MalformedTest : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedTest, ReportsKindAndPosition)
{
    const Malformed& m = GetParam();
    const FormulaResult result = EvaluateFormula(m.formula);
    ASSERT_FALSE(result.Ok()) << "mass " << result.Mass;
    EXPECT_EQ(result.Error->Kind, m.kind) << FormulaErrorMessage(*result.Error);
    EXPECT_EQ(result.Error->Position, m.position) << FormulaErrorMessage(*result.Error);
    EXPECT_EQ(result.Error->Text, m.text);
    EXPECT_EQ(FormulaResultText(result), "Formula Error");
}

using K = FormulaErrorKind;

INSTANTIATE_TEST_SUITE_P(
    Formulas, MalformedTest,
    testing::Values(
        Malformed{"UnknownSymbol", "Xx", K::UnknownElement, 1, "Xx"},
        Malformed{"UnknownSymbolBeforeKnown", "XxO", K::UnknownElement, 1, "Xx"},
        Malformed{"UnknownSymbolAfterKnown", "H2Xx", K::UnknownElement, 3, "Xx"},
        Malformed{"LowerCaseFormula", "h2o", K::UnknownElement, 1, "h"},
        Malformed{"SymbolIsCaseSensitive", "NA", K::UnknownElement, 2, "A"},
        Malformed{"TwoLettersOfAThreeLetterSymbol", "Uu", K::UnknownElement, 1, "Uu"},
        Malformed{"FourLetters", "Uuoo", K::UnknownElement, 1, "Uuoo"},
        Malformed{"NeutronIsNoElement", "n", K::UnknownElement, 1, "n"},
        Malformed{"LongUnknownSymbolShortened", "Habcdefghijklmnop", K::UnknownElement, 1, "Habcdefghijk..."},
        Malformed{"LetterAfterBlank", "N a", K::UnknownElement, 3, "a"},
        Malformed{"StrayCharacter", "H2O#", K::UnexpectedCharacter, 4, "#"},
        Malformed{"PositionCountsMiddleDotAsOne", "H2O\u00b7H2O#", K::UnexpectedCharacter, 8, "#"},
        Malformed{"NonAsciiCharacter", "H\u00e9", K::UnexpectedCharacter, 2, "\u00e9"},
        Malformed{"BrokenUtf8", "H\xC2", K::UnexpectedCharacter, 2, "\\xC2"},
        Malformed{"Latin1MiddleDot", "CuSO4\xB7H2O", K::UnexpectedCharacter, 6, "\\xB7"},
        Malformed{"ControlCharacter", "H\n", K::UnexpectedCharacter, 2, "\\x0A"},
        Malformed{"UnclosedGroup", "Ca(OH", K::UnclosedGroup, 3, "("},
        Malformed{"UnclosedOuterGroup", "[Fe(CN)6", K::UnclosedGroup, 1, "["},
        Malformed{"UnclosedGroupInHydrate", "CuSO4.5(H2O", K::UnclosedGroup, 8, "("},
        Malformed{"UnmatchedClose", "H2O)", K::UnmatchedBracket, 4, ")"},
        Malformed{"UnmatchedCloseAfterGroup", "(OH)2]", K::UnmatchedBracket, 6, "]"},
        Malformed{"MismatchedClose", "[Fe(CN]6)", K::MismatchedBracket, 7, "]"},
        Malformed{"MismatchedEmpty", "H(]", K::MismatchedBracket, 3, "]"},
        Malformed{"EmptyGroup", "H2()O", K::EmptyGroup, 3, "("},
        Malformed{"EmptyBrackets", "[ ]2", K::EmptyGroup, 1, "["},
        Malformed{"SeparatorInGroup", "(CuSO4.H2O)", K::SeparatorInGroup, 7, "."},
        Malformed{"ZeroCount", "H0", K::ZeroCount, 2, "0"},
        Malformed{"ZeroGroupCount", "(OH)00", K::ZeroCount, 5, "00"},
        Malformed{"ZeroCoefficient", "CuSO4.0H2O", K::ZeroCount, 7, "0"},
        Malformed{"CountTooLarge", "H1000001", K::CountTooLarge, 2, "1000001"},
        Malformed{"HugeCount", "H99999999999999999999999", K::CountTooLarge, 2, "999999999999..."},
        Malformed{"CountInsideGroupStart", "(2H)", K::MisplacedCount, 2, "2"},
        Malformed{"SecondCount", "H2 3", K::MisplacedCount, 4, "3"},
        Malformed{"SecondCoefficient", "2 3H2O", K::MisplacedCount, 3, "3"},
        Malformed{"CountBeforeClose", "(H 2 3)", K::MisplacedCount, 6, "3"},
        Malformed{"NothingBeforeSeparator", ".5H2O", K::NothingBeforeSeparator, 1, "."},
        Malformed{"DoubleSeparator", "H2O..H2O", K::NothingBeforeSeparator, 5, "."},
        Malformed{"NothingAfterSeparator", "CuSO4.", K::NothingAfterSeparator, 6, "."},
        Malformed{"NothingAfterSeparatorButBlanks", "CuSO4\u00b7  ", K::NothingAfterSeparator, 6, "\u00b7"},
        Malformed{"EmptyFormula", "", K::NoElement, 1, ""},
        Malformed{"BlanksOnly", "   ", K::NoElement, 4, ""},
        Malformed{"DigitsOnly", "12", K::NoElement, 3, ""},
        Malformed{"CoefficientOnlyHydrate", "CuSO4.5", K::NoElement, 8, ""},
        Malformed{"CoefficientBeforeSeparator", "5.H2O", K::NoElement, 2, "."},
        Malformed{"NestedGroupsOverflowMass", "((((((H999999)999999)999999)999999)999999)999999)", K::MassTooLarge, 15,
                  "999999"}),
    RowName<Malformed>);

TEST(FormulaEvaluatorTest, BoundsGroupNesting)
{
    // Nesting to the bound evaluates; one level more is an error at the
    // innermost opening bracket, not a stack overflow.
    const auto nested = [](int depth) { return std::string(depth, '(') + "H" + std::string(depth, ')'); };
    EXPECT_DOUBLE_EQ(MassOf(nested(MaxGroupDepth)), Element(1).AtomicMass);

    const FormulaResult tooDeep = EvaluateFormula(nested(MaxGroupDepth + 1));
    ASSERT_FALSE(tooDeep.Ok());
    EXPECT_EQ(tooDeep.Error->Kind, FormulaErrorKind::NestingTooDeep);
    EXPECT_EQ(tooDeep.Error->Position, MaxGroupDepth + 1);

    const FormulaResult deep = EvaluateFormula(std::string(1000000, '['));
    ASSERT_FALSE(deep.Ok());
    EXPECT_EQ(deep.Error->Kind, FormulaErrorKind::NestingTooDeep);
}

}  // namespace
