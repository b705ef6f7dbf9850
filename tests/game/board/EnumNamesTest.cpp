// The one table of names per enumeration: each value named once, every name read back as its
// value, and the colour helpers agreeing with the table.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/board/EnumNames.h"
#include "game/board/PropertyColor.h"

namespace {

using aqar::EnumName;
using aqar::EnumNames;
using aqar::ParseEnumName;
using aqar::Property_Color;

// The fixture holds nothing; it exists so that the typed suite can run the same test body once for
// each enumeration in Named.
template <class E>
class EnumNameTable : public ::testing::Test {};
using Named = ::testing::Types<aqar::SquareType, Property_Color, aqar::Addon, aqar::Card_Action,
                               aqar::Chance_Card_type>;
TYPED_TEST_SUITE(EnumNameTable, Named);

TYPED_TEST(EnumNameTable, EachValueHasOneNameThatReadsBackAsIt) {
    // insert(...).second is false for a duplicate, so the two sets catch a repeated name or value.
    // Values are widened to long long to suit whichever enumeration is running.
    std::set<std::string> names;
    std::set<long long> values;
    for (const auto& [name, value] : EnumNames<TypeParam>::values) {
        EXPECT_TRUE(names.insert(std::string(name)).second) << name;
        EXPECT_TRUE(values.insert(static_cast<long long>(value)).second) << name;
        EXPECT_EQ(EnumName(value), name);
        EXPECT_EQ(ParseEnumName<TypeParam>(name), value) << name;
    }
    EXPECT_FALSE(ParseEnumName<TypeParam>("none"));  // case counts
    // A value missing from the table is written as its number, unlike PropertyColorName below,
    // which answers NONE.
    EXPECT_EQ(EnumName(static_cast<TypeParam>(99)), "99");
}

TEST(PropertyColorNames, ComeFromTheTableAndOutOfRangeReadsAsNone) {
    for (const auto& [name, color] : EnumNames<Property_Color>::values)
        EXPECT_EQ(aqar::PropertyColorName(color), name);
    EXPECT_STREQ(aqar::PropertyColorName(static_cast<Property_Color>(10)), "NONE");
    EXPECT_STREQ(aqar::PropertyColorName(static_cast<Property_Color>(-1)), "NONE");
    // The second argument is the fallback, returned both for NONE and for a value outside the
    // enumeration such as 42.
    EXPECT_STREQ(aqar::PropertyColorCaption(Property_Color::CYAN, "-"), "السماوي");
    EXPECT_STREQ(aqar::PropertyColorCaption(Property_Color::NONE, "-"), "-");
    EXPECT_STREQ(aqar::PropertyColorCaption(static_cast<Property_Color>(42), "-"), "-");
}

}  // namespace
