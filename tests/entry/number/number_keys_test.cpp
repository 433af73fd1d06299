// SPDX-License-Identifier: MIT
// A visit of the number box, key by key: the first digit clears the field,
// digits overtype, "." closes the integer part, Backspace does nothing,
// Delete keeps the width, and Value follows only when the focus leaves.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "number_fixture.h"

namespace gridkit::entry::test {
namespace {

struct KeyCase {
  const char* name;
  int32_t maxLength;
  int16_t places;
  double value;      // set before the focus enters
  std::string keys;  // after the focus entered
  std::string text;
  int32_t caret;
  // The value once the keys left the box; none: the value set before.
  std::optional<host::PropertyValue> valueAfter = std::nullopt;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class NumberKeysTest : public NumberFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NumberKeysTest, LeavesTextCaretAndValue) {
  const KeyCase& c = GetParam();
  Field(c.maxLength, c.places);
  number.setValue(c.value);
  form.FocusControl("Number1");
  form.Type(c.keys);
  EXPECT_EQ(Box().Text(), c.text);
  EXPECT_EQ(number.Text(), c.text);
  EXPECT_EQ(Box().SelStart(), c.caret);
  EXPECT_EQ(number.Value(), c.valueAfter.value_or(c.value));
  EXPECT_TRUE(messages.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberKeysTest,
    ::testing::Values(
        // The walk through a field of 8 with 2 decimals.
        KeyCase{"FirstDigitClearsTheField", 8, 2, 0, "1", "1    .  ", 1},
        KeyCase{"DigitsOvertypeTheBlanks", 8, 2, 0, "12", "12   .  ", 2},
        KeyCase{"PointClosesTheIntegerPart", 8, 2, 0, "12.", "   12.00", 6},
        KeyCase{"DecimalOvertypesAZero", 8, 2, 0, "12.5", "   12.50", 7},
        KeyCase{"LeavingTakesTheValue", 8, 2, 0, "12.5{tab}", "   12.50", 0, 12.5},
        KeyCase{"EnterLeavesLikeTab", 8, 2, 0, "12.5{enter}", "   12.50", 0, 12.5},
        // The point reads the integer part up to the character after the
        // caret: the 3 behind it is lost.
        KeyCase{"PointInTheIntegerPart", 8, 2, 0, "123{home}{right}.", "   12.00", 6},
        KeyCase{"PointBehindThePointOnlyMovesTheCaret", 8, 2, 0, "12.5.", "   12.50", 6},
        // A new instance: 5 wide, no decimals; the point is discarded.
        KeyCase{"NoDecimalsDiscardThePoint", 5, 0, 0, "12.5{tab}", "  125", 0, 125.0},
        KeyCase{"OvertypingAnIntegerDigit", 8, 2, 0, "12.5{home}{right}{right}{right}7", "   72.50",
                4},
        KeyCase{"DigitAtTheEndOfAFullFieldIsDiscarded", 8, 2, 0, "12.509", "   12.50", 8},
        // Directly before the point a digit goes to the first decimal: the
        // point is never replaced.
        KeyCase{"DigitBeforeThePointGoesBehindIt", 8, 2, 0, "12.5{left}{left}{right}3", "   12.30",
                7},
        KeyCase{"LeftSkipsThePoint", 8, 2, 0, "12.5{left}{left}", "   12.50", 4},
        KeyCase{"BackspaceDoesNothing", 8, 2, 0, "12.5{bs}{bs}", "   12.50", 7},
        KeyCase{"LettersAreDiscarded", 8, 2, 0, "1a-", "1    .  ", 1},
        // Delete keeps the width: a space in front of the point, a 0 at the
        // end, a space at the end without decimals.
        KeyCase{"DeleteInTheIntegerPart", 8, 2, 12.5, "{home}{right}{right}{right}{del}",
                "   2 .50", 3},
        KeyCase{"DeleteInTheDecimals", 8, 2, 12.5, "{end}{left}{left}{del}", "   12.00", 6},
        KeyCase{"DeleteWithoutDecimals", 5, 0, 123, "{home}{right}{right}{del}", "  23 ", 2},
        KeyCase{"DeleteBeforeThePointDoesNothing", 8, 2, 12.5,
                "{end}{left}{left}{left}{right}{del}", "   12.50", 5},
        KeyCase{"DeleteAtTheEndDoesNothing", 8, 2, 12.5, "{end}{del}", "   12.50", 8},
        KeyCase{"DeleteThenLeaving", 8, 2, 12.5, "{home}{right}{right}{right}{del}{tab}",
                "    2.50", 0, 2.5}));

TEST_F(NumberKeysTest, TheHostSeesOnlyTheDigitsItMayChange) {
  Field(8, 2);
  form.FocusControl("Number1");
  form.Type("1.{bs}{del}a{enter}");
  EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 49", "KeyPress 49", "KeyUp 49",  // the digit
                                              "KeyDown 190", "KeyUp 190",  // the point: no KeyPress
                                              "KeyDown 0", "KeyUp 8",  // Backspace's code is taken
                                              "KeyUp 46",              // Delete: no KeyDown
                                              "KeyDown 65", "KeyUp 65",     // a letter: no KeyPress
                                              "KeyDown 13", "KeyUp 13"}));  // Enter: no KeyPress
  EXPECT_EQ(form.Focused(), &next);
}

TEST_F(NumberKeysTest, ADigitTheHostDiscardsLeavesItsPlaceEmpty) {
  Field(8, 2);
  number.setValue(12.5);
  form.FocusControl("Number1");
  form.Type("3");
  number.events.KeyPress = [](int16_t& code) { code = 0; };
  form.Type("{home}9");
  EXPECT_EQ(Box().Text(), "    .  ");
}

}  // namespace
}  // namespace gridkit::entry::test
