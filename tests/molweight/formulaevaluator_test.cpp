#include <string>

#include <gtest/gtest.h>

#include "data/elementstore.h"
#include "molweight/formulacases.h"
#include "molweight/molweight.h"

using namespace quorvin;
using namespace quorvin::test;

namespace quorvin::test {

// Names a case by its formula in gtest's messages.
void PrintTo(const Malformed& m, std::ostream* os)
{
    *os << m.formula;
}

}  // namespace quorvin::test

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

class KnownMassTest : public testing::TestWithParam<KnownMass> {};

TEST_P(KnownMassTest, ShowsMass)
{
    EXPECT_EQ(FormulaResultText(EvaluateFormula(GetParam().formula)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Formulas, KnownMassTest, testing::ValuesIn(KnownMasses), RowName<KnownMass>);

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

INSTANTIATE_TEST_SUITE_P(Formulas, SameMassTest,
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

INSTANTIATE_TEST_SUITE_P(Formulas, MalformedTest, testing::ValuesIn(MalformedFormulas), RowName<Malformed>);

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
