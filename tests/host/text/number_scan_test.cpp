// SPDX-License-Identifier: MIT
#include "gridkit/host/text/number_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace gridkit::host {
namespace {

// length is how many leading characters form the number. integerDigits does not count commas.
// wellGrouped is false when the commas do not split the digits into groups of three.
struct ShapeCase {
  std::string text;
  NumberSyntax syntax;
  size_t length;
  size_t integerDigits;
  size_t decimals;
  bool exponent;
  bool grouped;
  bool wellGrouped;
  bool percent;
};

class NumberScanShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(NumberScanShapeTest, FindsEachPart) {
  const ShapeCase& c = GetParam();
  const NumberScan scan = ScanNumber(c.text, c.syntax);
  EXPECT_EQ(scan.length, c.length) << c.text;
  EXPECT_EQ(scan.integerDigits, c.integerDigits) << c.text;
  EXPECT_EQ(scan.Decimals(), c.decimals) << c.text;
  EXPECT_EQ(scan.HasExponent(), c.exponent) << c.text;
  EXPECT_EQ(scan.grouped, c.grouped) << c.text;
  EXPECT_EQ(scan.wellGrouped, c.wellGrouped) << c.text;
  EXPECT_EQ(scan.percent, c.percent) << c.text;
}

// kPlain accepts neither commas nor percent signs, while kTyped accepts both.
constexpr NumberSyntax kPlain{};
constexpr NumberSyntax kTyped{.commas = true, .percent = true};

// "-.5e-3x" uses six characters and leaves the "x". "7e-" stops after the 7 because its exponent
// has no digits. With kPlain, "1,234" stops at the comma (length 1) and "12%" leaves the percent
// sign. ",5" cannot start with a comma. "1234,567" is grouped but not well grouped.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NumberScanShapeTest,
    ::testing::Values(
        // text, syntax, length, integer digits, decimals, exponent, grouped, well, percent
        ShapeCase{"12.5", kPlain, 4, 2, 1, false, false, true, false},
        ShapeCase{"-.5e-3x", kPlain, 6, 0, 1, true, false, true, false},
        ShapeCase{"5.", kPlain, 2, 1, 0, false, false, true, false},
        // an "e" without digits, a lone point or sign form no part of a number
        ShapeCase{"7e-", kPlain, 1, 1, 0, false, false, true, false},
        ShapeCase{".", kPlain, 0, 0, 0, false, false, true, false},
        ShapeCase{"+", kPlain, 0, 0, 0, false, false, true, false},
        // commas and percent only where the syntax takes them
        ShapeCase{"1,234", kPlain, 1, 1, 0, false, false, true, false},
        ShapeCase{"1,234,567.25%", kTyped, 13, 7, 2, false, true, true, true},
        ShapeCase{"12%", kPlain, 2, 2, 0, false, false, true, false},
        ShapeCase{"1,23", kTyped, 4, 3, 0, false, true, false, false},
        ShapeCase{"1234,567", kTyped, 8, 7, 0, false, true, false, false},
        ShapeCase{"1,,234", kTyped, 6, 4, 0, false, true, false, false},
        ShapeCase{",5", kTyped, 0, 0, 0, false, false, true, false}));

// LeadingZero is true only when a 0 is followed by more integer digits: "007", and "-0,123" once
// its comma is skipped. It is false for "0", "0.5" and "10".
TEST(NumberScanTest, LeadingZeroIsAZeroBeforeMoreIntegerDigits) {
  for (const auto& [text, leading] :
       {std::pair{"007", true}, {"0.5", false}, {"0", false}, {"-0,123", true}, {"10", false}}) {
    EXPECT_EQ(ScanNumber(text, {.commas = true}).LeadingZero(text), leading) << text;
  }
}

struct RangeCase {
  std::string text;
  NumberRange range;
  double value;
};

class NumberValueTest : public ::testing::TestWithParam<RangeCase> {};

// Underflow gives 0 and overflow gives an infinity with the number's sign.
TEST_P(NumberValueTest, TellsUnderflowFromOverflow) {
  const RangeCase& c = GetParam();
  const NumberScan scan = ScanNumber(c.text, kTyped);
  ASSERT_TRUE(scan.Found()) << c.text;
  const NumberValue number = ValueOfScan(c.text, scan);
  EXPECT_EQ(number.range, c.range) << c.text;
  EXPECT_EQ(number.value, c.value) << c.text;
}

// The percent sign does not divide, so "-12%" gives -12. "1000e305" is 1e308 and fits, while
// "10000e305" and "0.001e312" are both 1e309 and overflow. "123456e-330" is about 1.2e-325, below
// 4.9e-324, so it underflows. The last two cases need their exponent combined with the digit
// position beyond 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Ranges, NumberValueTest,
    ::testing::Values(RangeCase{"1,234.5", NumberRange::InRange, 1234.5},
                      RangeCase{"-12%", NumberRange::InRange, -12},
                      RangeCase{"4.9e-324", NumberRange::InRange, 4.9e-324},
                      RangeCase{"1000e305", NumberRange::InRange, 1e308},
                      // the size of a number is where its first non-zero digit stands
                      RangeCase{"1.5e-400", NumberRange::Underflow, 0},
                      RangeCase{"123456e-330", NumberRange::Underflow, 0},
                      RangeCase{"0.0001e-321", NumberRange::Underflow, 0},
                      RangeCase{"1e-99999999999999999999", NumberRange::Underflow, 0},
                      RangeCase{"10000e305", NumberRange::Overflow, INFINITY},
                      RangeCase{"0.001e312", NumberRange::Overflow, INFINITY},
                      RangeCase{"-1e99999999999999999999", NumberRange::Overflow, -INFINITY},
                      // exponents that fit 64 bits but not beside the digit position
                      RangeCase{"10e9223372036854775807", NumberRange::Overflow, INFINITY},
                      RangeCase{"0.1e-9223372036854775807", NumberRange::Underflow, 0}));

}  // namespace
}  // namespace gridkit::host
