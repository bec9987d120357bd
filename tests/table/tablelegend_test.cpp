#include <set>

#include <gtest/gtest.h>

#include "data/elementstore.h"
#include "table/elementcolour.h"
#include "table/tablelegend.h"

namespace quorvin {
namespace {

const TableLayout Design = ComputeTableLayout(DesignClientWidth, DesignClientHeight);

TEST(Legend, PlacesAtTheDesignSize)
{
    EXPECT_EQ(LegendPoint(Design, {0, 0}), (Point{105, 50}));
    EXPECT_EQ(LegendPoint(Design, {0, 3}), (Point{105, 110}));
    EXPECT_EQ(LegendPoint(Design, {1, 1}), (Point{285, 70}));
    EXPECT_EQ(LegendPoint(Design, {1, 2}), (Point{285, 90}));
    EXPECT_EQ(LegendSwatchRect({105, 50}), (Rect{91, 53, 101, 65}));
    EXPECT_EQ(CrystalLegendPictureRect({105, 50}), (Rect{88, 50, 104, 66}));
}

TEST(Legend, CategorySamplesShowEachCategoryOnce)
{
    std::set<ElementCategory> shown;
    std::set<std::pair<int, int>> places;
    for (const CategoryLegendEntry& entry : CategoryLegend) {
        const ElementRecord& sample = Element(entry.SampleElement);
        shown.insert(CategoryAt(sample.TableColumn, sample.TableRow));
        places.insert({entry.Place.Column, entry.Place.Line});
    }
    EXPECT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown.count(ElementCategory::Hydrogen), 0u);
    EXPECT_EQ(places.size(), 8u);
}

TEST(Legend, StateLegendAtTheDesignSize)
{
    const StateLegendLayout state = StateLegendFor(Design);  // centred on fractions of 105 + 285
    EXPECT_EQ(state.Heading, (Point{257, 50}));
    EXPECT_EQ(state.Solid, (Point{195, 70}));
    EXPECT_EQ(state.Liquid, (Point{257, 70}));
    EXPECT_EQ(state.Gas, (Point{319, 70}));
    EXPECT_EQ(state.Temperature, (Point{257, 110}));
}

TEST(Legend, TemperatureLine)
{
    EXPECT_EQ(TemperatureLine(300.0), "300K   27C   81F");
    EXPECT_EQ(TemperatureLine(0.0), "0K   -273C   -459F");
    EXPECT_EQ(TemperatureLine(6000.0), "6000K   5727C   10341F");
    EXPECT_EQ(TemperatureLine(273.0), "273K   0C   32F");
    // -18 C is -0.4 F: shown as 0, not -0.
    EXPECT_EQ(TemperatureLine(255.0), "255K   -18C   0F");
}

}  // namespace
}  // namespace quorvin
