// SPDX-License-Identifier: MIT
// The typed entry box key by key: each type's filter, the length limit, the
// fixed-width decimals of a Float box, and Enter.

#include <gtest/gtest.h>

#include <string>

#include "gridkit/host/error.h"
#include "mcontrol_fixture.h"

namespace gridkit::entry::test {
namespace {

struct KeyCase {
  const char* name;
  numtype type;
  int16_t dec;
  int32_t maxLength;
  lostt lostmode;
  std::string text;  // set before the focus enters
  std::string keys;  // after the focus entered
  std::string expectedText;
  int32_t caret;
  bool focusStays = true;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class McontrolKeysTest : public McontrolFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(McontrolKeysTest, LeavesTextAndCaret) {
  const KeyCase& c = GetParam();
  // Set directly: a Float type set through its property shows a message.
  host::PropertyBag bag;
  bag.WriteProperty("number_type", static_cast<int16_t>(c.type), int16_t{0});
  bag.WriteProperty("Dec", c.dec, int16_t{0});
  bag.WriteProperty("MaxLength", c.maxLength, int32_t{0});
  bag.WriteProperty("lostmode", static_cast<int16_t>(c.lostmode), int16_t{0});
  bag.WriteProperty("Text", c.text, std::string("Text1"));
  form.Remove("mcontrol1");
  form.Remove("NextBox");
  mcontrol& placed = form.PlaceSaved<mcontrol>("mcontrol1", bag);
  engine::FormTextBox& after = form.PlaceTextBox("NextBox");
  form.FocusControl("mcontrol1");
  form.Type(c.keys);
  EXPECT_EQ(placed.text(), c.expectedText);
  EXPECT_EQ(Text1().SelStart(), c.caret);
  EXPECT_EQ(form.Focused() != &after, c.focusStays);
  EXPECT_TRUE(messages.Shown().empty());
}

constexpr numtype kNumber = numtype::Number;
constexpr numtype kFloat = numtype::Float;
constexpr numtype kAlpha = numtype::Alphabetic;
constexpr numtype kAlnum = numtype::AlphaNumeric;
constexpr lostt kDefault = lostt::Default;
constexpr lostt kTab = lostt::Send_Tab;

INSTANTIATE_TEST_SUITE_P(
    Cases, McontrolKeysTest,
    ::testing::Values(
        KeyCase{"NumberTakesDigitsAndPoints", kNumber, 0, 0, kDefault, "", "12.5a-.", "12.5.", 5},
        KeyCase{"NumberFullDropsDigitsNotThePoint", kNumber, 0, 3, kDefault, "123", "{end}4.",
                "123.", 4},
        KeyCase{"AlphabeticUpperCases", kAlpha, 0, 0, kDefault, "", "abc1", "ABC1", 4},
        KeyCase{"AlphabeticFullTakesOnlyThePoint", kAlpha, 0, 3, kDefault, "", "abcd.", "ABC.", 4},
        KeyCase{"AlphaNumericUpperCases", kAlnum, 0, 0, kDefault, "", "abc1", "ABC1", 4},
        KeyCase{"AlphaNumericFull", kAlnum, 0, 3, kDefault, "ABC", "{end}d.", "ABC.", 4},
        // Right of the point Backspace erases nothing, in every type.
        KeyCase{"BackspaceRightOfThePoint", kAlpha, 0, 0, kDefault, "A.BC", "{end}{bs}{bs}", "A.BC",
                4},
        KeyCase{"BackspaceLeftOfThePoint", kNumber, 0, 0, kDefault, "12.5", "{right}{right}{bs}",
                "1.5", 1},
        // A Float box: blank decimals on entry, digits fill them in turn.
        KeyCase{"FloatShowsBlankDecimals", kFloat, 2, 8, kDefault, "", "", ".00", 0},
        KeyCase{"FloatWholeDigits", kFloat, 2, 8, kDefault, "", "12", "12.00", 2},
        KeyCase{"FloatPointJumpsBehindThePoint", kFloat, 2, 8, kDefault, "", "12.", "12.00", 3},
        KeyCase{"FloatFirstDecimal", kFloat, 2, 8, kDefault, "", "12.5", "12.50", 4},
        KeyCase{"FloatSecondDecimal", kFloat, 2, 8, kDefault, "", "12.57", "12.57", 5},
        KeyCase{"FloatNoPlaceAfterTheLast", kFloat, 2, 8, kDefault, "", "12.579{enter}", "12.57",
                5},
        KeyCase{"FloatFullOvertypesTheWholePart", kFloat, 2, 8, kDefault, "12.57", "9", "92.57", 1},
        KeyCase{"FloatFullNotThePoint", kFloat, 2, 8, kDefault, "12.57", "{right}{right}9", "12.57",
                2},
        KeyCase{"FloatTypesThePointWhenTheWholePartIsFull", kFloat, 2, 6, kDefault, "123", "{end}4",
                "123.4", 5},
        // The point cannot go into a full box: the digit is dropped, not sent
        // round again for ever.
        KeyCase{"FloatFullBoxWithoutAPointDropsTheDigit", kFloat, 2, 6, kDefault, "",
                "123.45{LEFT}{LEFT}+{LEFT}+{LEFT}{BS}{HOME}99{HOME}{RIGHT}{RIGHT}{RIGHT}7",
                "991245", 3},
        KeyCase{"FloatDropsLetters", kFloat, 2, 8, kDefault, "", "a-1", "1.00", 1},
        // Without a limit the field of decimals ends before the point: no
        // place counts as filled, and a third decimal goes in.
        KeyCase{"FloatWithoutALimitTakesAThirdDecimal", kFloat, 2, 0, kDefault, "12.57", "{END}9",
                "12.579", 6},
        // Enter completes the decimals of a Float box.
        KeyCase{"EnterAddsThePointAndZeros", kFloat, 2, 8, kDefault, "12", "{end}{enter}", "12.00",
                0},
        KeyCase{"EnterAfterThePoint", kFloat, 2, 8, kDefault, "12.", "{end}{enter}", "12.00", 0},
        KeyCase{"EnterAfterOneDecimal", kFloat, 2, 8, kDefault, "12.5", "{end}{enter}", "12.50", 0},
        KeyCase{"EnterLeavesMoreDecimals", kFloat, 2, 8, kDefault, "12.345", "{end}{enter}",
                "12.345", 6},
        // Delete is filtered as "."; Insert drops the selection.
        KeyCase{"DeleteAtThePointOfAFloatBoxMovesTheCaret", kFloat, 2, 8, kDefault, "12.50",
                "{right}{right}{del}", "12.50", 3},
        KeyCase{"DeleteInANumberBoxDeletes", kNumber, 0, 0, kDefault, "12.5", "{del}", "2.5", 0},
        KeyCase{"InsertDropsTheSelection", kNumber, 0, 0, kDefault, "12", "+{right}{ins}9", "912",
                1},
        // Send Tab moves the focus; Enter is passed on only where it has room.
        KeyCase{"SendTabInANumberBox", kNumber, 0, 0, kTab, "", "1{enter}2", "1", 1, false},
        KeyCase{"SendTabInAFloatBoxCompletesFirst", kFloat, 2, 8, kTab, "12", "{end}{enter}",
                "12.00", 0, false}));

TEST_F(McontrolKeysTest, EnterPassesOnWhereTheTypeLetsIt) {
  struct Case {
    numtype type;
    lostt lostmode;
    int32_t maxLength;
    const char* text;
    const char* lastEvent;
  };
  const Case cases[] = {
      {kNumber, kDefault, 0, "", "KeyPress 13"},
      {kNumber, kTab, 0, "", "KeyPress 0"},
      // Alphabetic with room passes the key on as well as sending the Tab.
      {kAlpha, kTab, 0, "", "KeyPress 13"},
      {kAlpha, kTab, 2, "AB", "KeyPress 0"},
  };
  for (const Case& c : cases) {
    events.clear();
    box.setlostmode(c.lostmode);
    box.setMaxLength(c.maxLength);
    box.settext(c.text);
    box.setnumber_type(c.type);
    form.FocusControl("mcontrol1");
    form.Type("{enter}");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), c.lastEvent) << static_cast<int>(c.type);
  }
}

TEST_F(McontrolKeysTest, TheHostSeesTheFilteredCodeAndHasTheLastWord) {
  box.events.KeyPress = [this](int16_t& code) {
    events.push_back("KeyPress " + std::to_string(code));
    if (code == 'B') code = 'b';
  };
  form.FocusControl("mcontrol1");
  box.setnumber_type(numtype::Alphabetic);
  form.Type("ab");
  EXPECT_EQ(events, (std::vector<std::string>{"KeyPress 65", "KeyPress 66"}));
  EXPECT_EQ(box.text(), "Ab");
}

TEST_F(McontrolKeysTest, TheHostCallsTheFilterByName) {
  box.settext("12.57");
  box.setnumber_type(numtype::Alphabetic);
  std::vector<host::PropertyValue> args{std::string("97")};
  EXPECT_EQ(form.CallMethod("mcontrol1", "keyc1", args), host::PropertyValue(int16_t{65}));
  EXPECT_EQ(args[0], host::PropertyValue(int16_t{97}));  // by reference, as a code
  box.setMaxLength(5);
  args = {int16_t{'x'}};
  EXPECT_EQ(form.CallMethod("mcontrol1", "keyc1", args), host::PropertyValue(host::Empty{}));
  args = {};
  EXPECT_THROW(form.CallMethod("mcontrol1", "keyc1", args), host::Error);
}

}  // namespace
}  // namespace gridkit::entry::test
