#pragma once

// The calculator's tables of cases, shared by the tests of the calculator
// itself, of the window's formula field and of --formula.

#include "molweight/formulaerror.h"

namespace quorvin::test {

// Well-formed formulas and the result field's text.
struct KnownMass {
    const char* name;
    const char* formula;
    const char* text;
};

inline const KnownMass KnownMasses[] = {
    {"Water", "H2O", "Molecular Weight: 18.015 g/mole"},
    {"Salt", "NaCl", "Molecular Weight: 58.443 g/mole"},
    {"BlankBetweenSymbols", "Na Cl", "Molecular Weight: 58.443 g/mole"},
    {"Group", "Ca(OH)2", "Molecular Weight: 74.095 g/mole"},
    {"GroupAfterCount", "Fe2(SO4)3", "Molecular Weight: 399.879 g/mole"},
    {"Sucrose", "C12H22O11", "Molecular Weight: 342.301 g/mole"},
    {"Hydrate", "CuSO4.5H2O", "Molecular Weight: 249.684 g/mole"},
    {"HydrateAfterGroup", "KAl(SO4)2.12H2O", "Molecular Weight: 474.389 g/mole"},
    {"ThreeLetterSymbol", "Uuo", "Molecular Weight: 269.000 g/mole"},
    {"LineEndAfter", "CO2\n", "Molecular Weight: 44.010 g/mole"},
    {"TabsAndLineEnds", "\tNa\r\nCl ", "Molecular Weight: 58.443 g/mole"},
    {"NoBreakSpace", "H2\u00a0O", "Molecular Weight: 18.015 g/mole"},
    {"TypographicSpaces", "Ca\u2009(OH)\u202f2\u3000", "Molecular Weight: 74.095 g/mole"},
};

// Malformed formulas: the first fault read from the left, with its position.
struct Malformed {
    const char* name;
    const char* formula;
    FormulaErrorKind kind;
    int position;
    const char* text;
};

using K = FormulaErrorKind;

inline const Malformed MalformedFormulas[] = {
    {"UnknownSymbol", "Xx", K::UnknownElement, 1, "Xx"},
    {"UnknownSymbolBeforeKnown", "XxO", K::UnknownElement, 1, "Xx"},
    {"UnknownSymbolAfterKnown", "H2Xx", K::UnknownElement, 3, "Xx"},
    {"LowerCaseFormula", "h2o", K::UnknownElement, 1, "h"},
    {"SymbolIsCaseSensitive", "NA", K::UnknownElement, 2, "A"},
    {"TwoLettersOfAThreeLetterSymbol", "Uu", K::UnknownElement, 1, "Uu"},
    {"FourLetters", "Uuoo", K::UnknownElement, 1, "Uuoo"},
    {"NeutronIsNoElement", "n", K::UnknownElement, 1, "n"},
    {"LongUnknownSymbolShortened", "Habcdefghijklmnop", K::UnknownElement, 1, "Habcdefghijk..."},
    {"LetterAfterBlank", "N a", K::UnknownElement, 3, "a"},
    {"StrayCharacter", "H2O#", K::UnexpectedCharacter, 4, "#"},
    {"PositionCountsMiddleDotAsOne", "H2O\u00b7H2O#", K::UnexpectedCharacter, 8, "#"},
    {"NonAsciiCharacter", "H\u00e9", K::UnexpectedCharacter, 2, "\u00e9"},
    {"BrokenUtf8", "H\xC2", K::UnexpectedCharacter, 2, "\\xC2"},
    {"Latin1MiddleDot", "CuSO4\xB7H2O", K::UnexpectedCharacter, 6, "\\xB7"},
    {"ControlCharacter", "H\x07", K::UnexpectedCharacter, 2, "\\x07"},
    {"PositionCountsASpaceAsOne", "H\u00a0#", K::UnexpectedCharacter, 3, "#"},
    {"ZeroWidthSpaceIsNoBlank", "H\u200b", K::UnexpectedCharacter, 2, "\u200b"},
    {"UnclosedGroup", "Ca(OH", K::UnclosedGroup, 3, "("},
    {"UnclosedOuterGroup", "[Fe(CN)6", K::UnclosedGroup, 1, "["},
    {"UnclosedGroupInHydrate", "CuSO4.5(H2O", K::UnclosedGroup, 8, "("},
    {"UnmatchedClose", "H2O)", K::UnmatchedBracket, 4, ")"},
    {"UnmatchedCloseAfterGroup", "(OH)2]", K::UnmatchedBracket, 6, "]"},
    {"MismatchedClose", "[Fe(CN]6)", K::MismatchedBracket, 7, "]"},
    {"MismatchedEmpty", "H(]", K::MismatchedBracket, 3, "]"},
    {"EmptyGroup", "H2()O", K::EmptyGroup, 3, "("},
    {"EmptyBrackets", "[ ]2", K::EmptyGroup, 1, "["},
    {"SeparatorInGroup", "(CuSO4.H2O)", K::SeparatorInGroup, 7, "."},
    {"ZeroCount", "H0", K::ZeroCount, 2, "0"},
    {"ZeroGroupCount", "(OH)00", K::ZeroCount, 5, "00"},
    {"ZeroCoefficient", "CuSO4.0H2O", K::ZeroCount, 7, "0"},
    {"CountTooLarge", "H1000001", K::CountTooLarge, 2, "1000001"},
    {"HugeCount", "H99999999999999999999999", K::CountTooLarge, 2, "999999999999..."},
    {"CountInsideGroupStart", "(2H)", K::MisplacedCount, 2, "2"},
    {"SecondCount", "H2 3", K::MisplacedCount, 4, "3"},
    {"SecondCoefficient", "2 3H2O", K::MisplacedCount, 3, "3"},
    {"CountBeforeClose", "(H 2 3)", K::MisplacedCount, 6, "3"},
    {"NothingBeforeSeparator", ".5H2O", K::NothingBeforeSeparator, 1, "."},
    {"DoubleSeparator", "H2O..H2O", K::NothingBeforeSeparator, 5, "."},
    {"NothingAfterSeparator", "CuSO4.", K::NothingAfterSeparator, 6, "."},
    {"NothingAfterSeparatorButBlanks", "CuSO4\u00b7  ", K::NothingAfterSeparator, 6, "\u00b7"},
    {"EmptyFormula", "", K::NoElement, 1, ""},
    {"BlanksOnly", "   ", K::NoElement, 4, ""},
    {"DigitsOnly", "12", K::NoElement, 3, ""},
    {"CoefficientOnlyHydrate", "CuSO4.5", K::NoElement, 8, ""},
    {"CoefficientBeforeSeparator", "5.H2O", K::NoElement, 2, "."},
    {"NestedGroupsOverflowMass", "((((((H999999)999999)999999)999999)999999)999999)", K::MassTooLarge, 15, "999999"},
};

}  // namespace quorvin::test
