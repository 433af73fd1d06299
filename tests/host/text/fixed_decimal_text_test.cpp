// SPDX-License-Identifier: MIT
#include "gridkit/host/text/fixed_decimal_text.h"

#include <gtest/gtest.h>

#include "gridkit/host/error.h"
#include "gridkit/host/variant.h"

namespace gridkit::host {
namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* separator;
  const char* text;
};

class FixedDecimalTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedDecimalTextTest, RoundsTheDigitsTheUserSees) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FixedDecimalText(c.value, c.decimals, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedDecimalTextTest,
    ::testing::Values(FixedCase{12.5, 2, ".", "12.50"}, FixedCase{3, 2, ".", "3.00"},
                      FixedCase{0.5, 2, ".", "0.50"}, FixedCase{2.675, 2, ".", "2.68"},
                      FixedCase{-2.675, 2, ".", "-2.68"}, FixedCase{9.995, 2, ".", "10.00"},
                      FixedCase{-0.001, 2, ".", "0.00"},
                      FixedCase{1234567.891, 2, ",", "1234567,89"},
                      FixedCase{1e20, 2, ".", "100000000000000000000.00"},
                      FixedCase{0.125, 0, ".", "0"}, FixedCase{99.5, 0, ".", "100"}));

// FromText keeps the exact digits but drops leading and trailing zeros and the sign of zero.
// Twenty integer digits survive, beyond what a double holds. An exponent, a second point, letters,
// a blank, or a lone sign all throw.
TEST(DecimalTest, KeepsThePlainFormOfAnExactNumber) {
  for (const auto& [text, plain] : {std::pair{"12.50", "12.5"},
                                    {"-0012.000", "-12"},
                                    {"+.5", "0.5"},
                                    {"-0.00", "0"},
                                    {"12345678901234567890.25", "12345678901234567890.25"}}) {
    EXPECT_EQ(Decimal::FromText(text).text, plain) << text;
    EXPECT_EQ(Variant(Decimal::FromText(text)).ToText(), plain);
  }
  for (const char* bad : {"", "-", "1e5", "1.2.3", "12a", " 1"}) {
    EXPECT_THROW(Decimal::FromText(bad), Error) << bad;
  }
  EXPECT_DOUBLE_EQ(Variant(Decimal::FromText("-3.25")).ToDouble(), -3.25);
  // 9007199254740993 is 2^53 + 1, which no double can hold, so the exact text shows the int64_t is
  // written without passing through a double.
  EXPECT_EQ(Variant(int64_t{9007199254740993}).ToText(), "9007199254740993");
}

}  // namespace
}  // namespace gridkit::host
