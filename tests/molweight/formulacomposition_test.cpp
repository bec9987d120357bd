#include <gtest/gtest.h>

#include "molweight/formulacomposition.h"
#include "molweight/formulaevaluator.h"

using namespace quorvin;

namespace {

struct Expected {
    int z;
    double atoms;
};

struct CompositionCase {
    const char* name;
    const char* formula;
    std::vector<Expected> rows;
};

class CompositionTest : public testing::TestWithParam<CompositionCase> {};

TEST_P(CompositionTest, CountsAtomsInOrderOfFirstAppearance)
{
    const CompositionCase& c = GetParam();
    const FormulaComposition composition = ComposeFormula(c.formula);
    ASSERT_TRUE(composition.Ok());
    ASSERT_EQ(composition.Rows.size(), c.rows.size());
    double percent = 0.0;
    double mass = 0.0;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(composition.Rows[i].AtomicNumber, c.rows[i].z) << i;
        EXPECT_EQ(composition.Rows[i].Atoms, c.rows[i].atoms) << i;
        percent += composition.Rows[i].MassPercent;
        mass += composition.Rows[i].TotalMass;
    }
    EXPECT_NEAR(percent, 100.0, 1e-9);
    EXPECT_NEAR(mass, composition.Mass, 1e-9);
    EXPECT_NEAR(composition.Mass, EvaluateFormula(c.formula).Mass, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Formulas, CompositionTest,
                         testing::Values(CompositionCase{"Water", "H2O", {{1, 2}, {8, 1}}},
                                         CompositionCase{"RepeatedElement", "CH3COOH", {{6, 2}, {1, 4}, {8, 2}}},
                                         CompositionCase{"GroupWithCount", "Fe2(SO4)3", {{26, 2}, {16, 3}, {8, 12}}},
                                         CompositionCase{"Hydrate", "CuSO4.5H2O", {{29, 1}, {16, 1}, {8, 9}, {1, 10}}},
                                         CompositionCase{"NestedBrackets",
                                                         "Mg3(PO4)2.[Ca(OH)2]3",
                                                         {{12, 3}, {15, 2}, {8, 14}, {20, 3}, {1, 6}}}),
                         [](const testing::TestParamInfo<CompositionCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(CompositionTest, MalformedFormulaGivesTheCalculatorsError)
{
    const FormulaComposition composition = ComposeFormula("XxO");
    ASSERT_FALSE(composition.Ok());
    EXPECT_EQ(composition.Error->Kind, EvaluateFormula("XxO").Error->Kind);
    EXPECT_TRUE(composition.Rows.empty());
}

TEST(CompositionTest, TableIsTabSeparated)
{
    EXPECT_EQ(CompositionTable(ComposeFormula("H2O")), "Element\tAtoms\tAtomic mass\tTotal mass\tMass %\n"
                                                       "H\t2\t1.00790\t2.016\t11.189\n"
                                                       "O\t1\t15.99940\t15.999\t88.811\n"
                                                       "Total\t\t\t18.015\t100.000\n");
}

}  // namespace
