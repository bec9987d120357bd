// Audit of the discovery facts and descriptions: coverage, the place texts,
// field lengths, and that each paragraph is about its own element.

#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/elementstore.h"

using namespace quorvin;

namespace {

bool HasFacts(int z)
{
    return (z >= 1 && z <= 112) || z == 114 || z == 116 || z == 118;
}

TEST(FactsAudit, CoverageAndTexts)
{
    const std::set<std::string> places = {
        "Ancient", "Austria",          "Denmark",          "England",       "England & France",    "England & Sweden",
        "Finland", "France",           "France & Germany", "Germany",       "Germany & England",   "Great Britain",
        "Italy",   "Romania",          "Russia",           "Scotland",      "South America",       "Spain",
        "Sweden",  "Sweden & Germany", "Switzerland",      "United States", "United States & USSR"};
    int ancient = 0;
    for (int z = 0; z <= LastElement; ++z) {
        const ElementRecord& e = Element(z);
        SCOPED_TRACE(z);
        if (!HasFacts(z)) {
            EXPECT_STREQ(e.Discoverer, "");
            EXPECT_STREQ(e.DiscoveryDate, "");
            EXPECT_STREQ(e.DiscoveryPlace, "");
            continue;
        }
        EXPECT_EQ(places.count(e.DiscoveryPlace), 1u) << e.DiscoveryPlace;
        EXPECT_GT(std::strlen(e.Discoverer), 0u);
        EXPECT_LE(std::strlen(e.Discoverer), 47u);  // 41 characters, some of them two bytes
        const std::string date = e.DiscoveryDate;
        if (date == "Ancient") {
            ++ancient;
            EXPECT_STREQ(e.Discoverer, "Ancient");
            EXPECT_STREQ(e.DiscoveryPlace, "Ancient");
        } else {
            ASSERT_EQ(date.size(), 4u) << date;
            const int year = std::stoi(date);
            EXPECT_GE(year, 1669);
            EXPECT_LE(year, 2002);
        }
    }
    EXPECT_EQ(ancient, 12);
    EXPECT_STREQ(Element(1).DiscoveryPlace, "England");
    EXPECT_STREQ(Element(1).DiscoveryDate, "1766");
    EXPECT_STREQ(Element(6).Discoverer, "Ancient");
}

TEST(FactsAudit, SyntheticElementsAreDiscoveredInOrder)
{
    // From neptunium on, each element was first made after the one before it
    // or within a few years of it (the transfermium claims overlapped).
    for (int z = 94; z <= 112; ++z) {
        const int year = std::stoi(Element(z).DiscoveryDate);
        const int before = std::stoi(Element(z - 1).DiscoveryDate);
        EXPECT_GE(year, before - 3) << z;
    }
}

TEST(FactsAudit, DescriptionsCoverTheirElements)
{
    for (int z = 0; z <= LastElement; ++z) {
        const ElementRecord& e = Element(z);
        SCOPED_TRACE(z);
        const std::string text = e.Description;
        if (z == 0 || z == 105) {
            EXPECT_EQ(text, " ");
        } else if (z <= 104 || z == 110 || z == 111) {
            EXPECT_GE(text.size(), 200u);
            EXPECT_LE(text.size(), 466u);
            EXPECT_EQ(text.find('\n'), std::string::npos);
            EXPECT_EQ(text.find("  "), std::string::npos);
            // A paragraph about its own element names it.
            const bool named = text.find(e.Name) != std::string::npos ||
                               text.find("Element " + std::to_string(z)) != std::string::npos;
            EXPECT_TRUE(named) << e.Name;
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

}  // namespace
