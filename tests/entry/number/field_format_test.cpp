// SPDX-License-Identifier: MIT
// The number box's field: width, decimals, rounding and the sign.

#include "gridkit/entry/number/field_format.h"

#include <gtest/gtest.h>

#include "support/error_of.h"

namespace gridkit::entry::test {
namespace {

using test_support::ErrorOf;

struct FieldCase {
  double value;
  int32_t width;
  int32_t places;
  const char* field;
};

class FormatFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FormatFieldTest, WritesTheValueRightAlignedInTheWidth) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(FormatField(c.value, c.width, c.places), c.field);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFieldTest,
    ::testing::Values(FieldCase{0, 8, 2, "    0.00"}, FieldCase{0, 5, 0, "    0"},
                      FieldCase{12.5, 8, 2, "   12.50"}, FieldCase{12.5, 4, 2, "2.50"},
                      // Too many integer digits lose the leading ones.
                      FieldCase{123.4, 5, 2, "23.40"}, FieldCase{123456, 5, 0, "23456"},
                      FieldCase{0.5, 2, 0, " 1"}, FieldCase{7, 1, 0, "7"},
                      FieldCase{3, 3, 1, "3.0"},
                      // Halves of the number as written round away from zero.
                      FieldCase{2.675, 6, 2, "  2.68"}, FieldCase{-2.675, 6, 2, " -2.68"},
                      FieldCase{1.005, 6, 2, "  1.01"}, FieldCase{2.5, 3, 0, "  3"},
                      // The sign stands directly before the first digit.
                      FieldCase{-12.5, 9, 2, "   -12.50"}, FieldCase{-7, 4, 0, "  -7"},
                      // Negative places are none.
                      FieldCase{12.5, 4, -3, "  13"}));

TEST(FormatFieldErrorsTest, AFieldTooNarrowForItsPatternIsAnInvalidArgument) {
  EXPECT_EQ(ErrorOf([] { FormatField(1, 3, 2); }), 5);
  EXPECT_EQ(ErrorOf([] { FormatField(1, 0, 0); }), 5);
  EXPECT_EQ(ErrorOf([] { FormatField(1, -1, 0); }), 5);
  EXPECT_EQ(ErrorOf([] { FormatField(1, 4, 2); }), 0);
  // A field wider than a text box's line would fill the memory with blanks.
  EXPECT_EQ(ErrorOf([] { FormatField(1, 2147483647, 2); }), 7);
}

}  // namespace
}  // namespace gridkit::entry::test
