// SPDX-License-Identifier: MIT
#include "gridkit/host/text/column_letters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gridkit/host/error.h"

namespace gridkit::host {
namespace {

struct LettersCase {
  int32_t column;
  std::string letters;
};

void PrintTo(const LettersCase& c, std::ostream* os) {
  *os << c.letters;
}

class ColumnLettersTest : public ::testing::TestWithParam<LettersCase> {};

// Checking both directions means ColumnNumber must exactly undo ColumnLetters for every case.
TEST_P(ColumnLettersTest, LettersAndBack) {
  const LettersCase& c = GetParam();
  EXPECT_EQ(ColumnLetters(c.column), c.letters);
  EXPECT_EQ(ColumnNumber(c.letters), c.column);
}

// Letters work as base 26 with no zero digit: 27 = 1×26 + 1 is "AA", 702 = 26×26 + 26 is "ZZ", and
// 703 rolls over to "AAA". 16384, "XFD", is the last column.
INSTANTIATE_TEST_SUITE_P(Cases, ColumnLettersTest,
                         ::testing::Values(LettersCase{1, "A"}, LettersCase{2, "B"},
                                           LettersCase{26, "Z"}, LettersCase{27, "AA"},
                                           LettersCase{28, "AB"}, LettersCase{52, "AZ"},
                                           LettersCase{53, "BA"}, LettersCase{676, "YZ"},
                                           LettersCase{702, "ZZ"}, LettersCase{703, "AAA"},
                                           LettersCase{16384, "XFD"}));

// Column 0 gives empty text, while -1 raises, as the next test shows.
TEST(ColumnLettersEdgeTest, ColumnZeroHasNoLetters) {
  EXPECT_EQ(ColumnLetters(0), "");
}

TEST(ColumnLettersEdgeTest, RoundTripsEveryColumn) {
  for (int32_t column = 1; column <= kLastSheetColumn; ++column) {
    ASSERT_EQ(ColumnNumber(ColumnLetters(column)), column);
  }
}

// Both a negative column and one past kLastSheetColumn must raise err::kInvalidCall.
TEST(ColumnLettersEdgeTest, RefusesColumnsOffTheSheet) {
  for (int32_t column : {-1, kLastSheetColumn + 1}) {
    try {
      ColumnLetters(column);
      ADD_FAILURE() << column << " did not raise";
    } catch (const Error& error) {
      EXPECT_EQ(error.Number(), err::kInvalidCall) << column;
    }
  }
}

TEST(ColumnNumberTest, ReadsLowerCase) {
  EXPECT_EQ(ColumnNumber("b"), 2);
  EXPECT_EQ(ColumnNumber("aZ"), 52);
}

// Bad letters give 0 rather than raising: empty text, digits or signs, a leading blank, columns
// past XFD such as "XFE" and "ZZZ", four letters, and a non-ASCII letter.
TEST(ColumnNumberTest, BadLettersGiveZero) {
  for (const char* bad : {"", "A1", "1", "A-", " A", "XFE", "ZZZ", "AAAA", "\xC3\x84"}) {
    EXPECT_EQ(ColumnNumber(bad), 0) << "letters: \"" << bad << "\"";
  }
}

}  // namespace
}  // namespace gridkit::host
