// SPDX-License-Identifier: MIT
#include "gridkit/engine/form/form_text_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/host/control/clipboard.h"
#include "gridkit/host/control/key_codes.h"
#include "support/error_of.h"

namespace gridkit::host {
namespace {

using test_support::ErrorOf;

// A box whose events are written down as they are raised, with the text and
// caret at that moment.
class FormTextBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each Change records the text and the caret as they are at that moment.
    box.events.Change = [this] {
      log.push_back("Change " + box.Text() + " @" + std::to_string(box.SelStart()));
    };
  }

  void Show(const std::string& text, int32_t start, int32_t length = 0) {
    box.setText(text);
    box.setSelStart(start);
    box.setSelLength(length);
    // Clearing the log keeps the Changes caused by the setup out of the test.
    log.clear();
  }

  engine::FormTextBox box;
  std::vector<std::string> log;
};

TEST_F(FormTextBoxTest, SettingTheTextRaisesChangeOnlyWhenItDiffersAndPutsTheCaretAtZero) {
  Show("12.50", 3, 2);
  box.setText("7");
  // setText raises Change and moves the caret to 0.
  EXPECT_EQ(log, std::vector<std::string>{"Change 7 @0"});
  box.setSelStart(1);
  box.setText("7");
  EXPECT_EQ(log.size(), 1u) << "an unchanged text raises no Change";
  EXPECT_EQ(box.SelStart(), 0) << "but the caret still goes to 0";
  // The same text raises no Change, yet it still resets the caret to 0 and empties the selection.
  EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(FormTextBoxTest, SelStartEmptiesTheSelectionAndSelLengthStopsAtTheEnd) {
  Show("abcdef", 2, 3);
  EXPECT_EQ(box.SelText(), "cde");
  box.setSelStart(4);
  // Moving SelStart empties the selection.
  EXPECT_EQ(box.SelLength(), 0);
  box.setSelLength(10);
  // The selection length is clipped at the text's end: 6 - 4 = 2.
  EXPECT_EQ(box.SelLength(), 2);
  box.setSelStart(99);
  // SelStart is clamped to the length of the text, 6. Negative values raise 380.
  EXPECT_EQ(box.SelStart(), 6);
  EXPECT_EQ(ErrorOf([&] { box.setSelStart(-1); }), 380);
  EXPECT_EQ(ErrorOf([&] { box.setSelLength(-1); }), 380);
}

TEST_F(FormTextBoxTest, PositionsCountCharactersNotBytes) {
  // The text is four characters but more bytes. Length 5 from position 2 is clipped to 2, giving
  // "é2".
  Show("€1é2", 0);
  box.setSelStart(2);
  box.setSelLength(5);
  EXPECT_EQ(box.SelText(), "é2");
  box.setSelLength(1);
  // ß replaces the selected é, and the caret moves to 3, after it.
  box.DeliverKeyPress(U'ß');
  EXPECT_EQ(box.Text(), "€1ß2");
  EXPECT_EQ(box.SelStart(), 3);
}

struct TypingCase {
  const char* name;
  std::string text;
  int32_t selStart;
  int32_t selLength;
  int32_t maxLength;
  char32_t key;
  std::string expectedText;
  int32_t expectedCaret;
};

class TypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypingTest, AppliesTheKeyPressCode) {
  const TypingCase& c = GetParam();
  engine::FormTextBox box;
  box.setText(c.text);
  box.setMaxLength(c.maxLength);
  box.setSelStart(c.selStart);
  box.setSelLength(c.selLength);
  int changes = 0;
  box.events.Change = [&] { ++changes; };
  // Each case checks the text, the caret, an empty selection, and a single Change only when the
  // text differs.
  box.DeliverKeyPress(c.key);
  EXPECT_EQ(box.Text(), c.expectedText);
  EXPECT_EQ(box.SelStart(), c.expectedCaret);
  EXPECT_EQ(box.SelLength(), 0);
  EXPECT_EQ(changes, c.text == c.expectedText ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingTest,
    ::testing::Values(TypingCase{"InsertsAtTheCaret", "1250", 2, 0, 0, '.', "12.50", 3},
                      TypingCase{"ReplacesTheSelection", "12.50", 3, 2, 0, '7', "12.7", 4},
                      TypingCase{"FullBoxRefuses", "123", 1, 0, 3, '9', "123", 1},
                      TypingCase{"FullBoxStillReplacesASelection", "123", 1, 1, 3, '9', "193", 2},
                      TypingCase{"BackspaceDeletesBeforeTheCaret", "12.5", 3, 0, 0, 8, "125", 2},
                      TypingCase{"BackspaceDeletesTheSelection", "12.50", 1, 3, 0, 8, "10", 1},
                      TypingCase{"BackspaceAtTheStartDoesNothing", "12", 0, 0, 0, 8, "12", 0},
                      TypingCase{"EnterTypesNothing", "12", 2, 0, 0, 13, "12", 2},
                      TypingCase{"FullBoxStillTakesBackspace", "123", 3, 0, 3, 8, "12", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTextBoxTest, KeyPressHandlerCanDiscardOrChangeTheCode) {
  Show("12", 2);
  // The handler discards 'a' by setting 0 and turns every other code into '9'.
  box.events.KeyPress = [](int16_t& code) { code = code == 'a' ? 0 : int16_t{'9'}; };
  box.DeliverKeyPress('a');
  EXPECT_EQ(box.Text(), "12");
  box.DeliverKeyPress('5');
  EXPECT_EQ(box.Text(), "129");
}

TEST_F(FormTextBoxTest, LockedBoxRaisesKeyPressButKeepsItsText) {
  Show("12", 1);
  box.setLocked(true);
  int presses = 0;
  box.events.KeyPress = [&](int16_t&) { ++presses; };
  box.DeliverKeyPress('5');
  box.DeliverKeyDown(key::kDelete, 0);
  // The one press counted is '5', so Delete's KeyDown raises no KeyPress. The locked text stays
  // "12".
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(box.Text(), "12");
}

struct NavigationCase {
  const char* name;
  int16_t keyCode;
  int32_t selStart;
  int32_t selLength;
  std::string expectedText;
  int32_t expectedCaret;
};

class NavigationTest : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(NavigationTest, ActsOnKeyDown) {
  const NavigationCase& c = GetParam();
  engine::FormTextBox box;
  box.setText("12.50");
  box.setSelStart(c.selStart);
  box.setSelLength(c.selLength);
  // Navigation and Delete act on KeyDown. No KeyPress is sent here.
  box.DeliverKeyDown(c.keyCode, 0);
  EXPECT_EQ(box.Text(), c.expectedText);
  EXPECT_EQ(box.SelStart(), c.expectedCaret);
  EXPECT_EQ(box.SelLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationTest,
    ::testing::Values(
        NavigationCase{"Home", key::kHome, 3, 0, "12.50", 0},
        NavigationCase{"End", key::kEnd, 1, 2, "12.50", 5},
        NavigationCase{"Left", key::kLeft, 3, 0, "12.50", 2},
        NavigationCase{"LeftAtTheStart", key::kLeft, 0, 0, "12.50", 0},
        NavigationCase{"LeftCollapsesASelectionToItsStart", key::kLeft, 1, 2, "12.50", 1},
        NavigationCase{"Right", key::kRight, 3, 0, "12.50", 4},
        NavigationCase{"RightAtTheEnd", key::kRight, 5, 0, "12.50", 5},
        NavigationCase{"RightCollapsesASelectionToItsEnd", key::kRight, 1, 2, "12.50", 3},
        NavigationCase{"DeleteAfterTheCaret", key::kDelete, 2, 0, "1250", 2},
        NavigationCase{"DeleteTheSelection", key::kDelete, 1, 3, "10", 1},
        NavigationCase{"DeleteAtTheEnd", key::kDelete, 5, 0, "12.50", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTextBoxTest, KeyDownHandlerSuppressesTheKeysOwnAction) {
  Show("12.50", 2);
  // A KeyDown code set to 0 stops both the Delete and the Right.
  box.events.KeyDown = [](int16_t& keyCode, int16_t&) { keyCode = 0; };
  box.DeliverKeyDown(key::kDelete, 0);
  box.DeliverKeyDown(key::kRight, 0);
  EXPECT_EQ(box.Text(), "12.50");
  EXPECT_EQ(box.SelStart(), 2);
}

TEST_F(FormTextBoxTest, ValidateReportsTheCancel) {
  // With no handler, validation passes.
  EXPECT_TRUE(box.DeliverValidate());
  box.events.Validate = [](bool& cancel) { cancel = true; };
  EXPECT_FALSE(box.DeliverValidate());
}

TEST_F(FormTextBoxTest, SelTextReplacesTheSelection) {
  Show("12.50", 1, 2);
  box.setSelText("xyz");
  // "2." is replaced by xyz; the caret lands after the insert, 1 + 3 = 4, with one Change.
  EXPECT_EQ(box.Text(), "1xyz50");
  EXPECT_EQ(box.SelStart(), 4);
  EXPECT_EQ(log, std::vector<std::string>{"Change 1xyz50 @4"});
}

TEST_F(FormTextBoxTest, RejectsValuesNoTextBoxTakes) {
  EXPECT_EQ(ErrorOf([&] { box.setPasswordChar("**"); }), 380);
  EXPECT_EQ(ErrorOf([&] { box.setMaxLength(-1); }), 380);
  EXPECT_EQ(ErrorOf([&] { box.setAlignment(3); }), 380);
  EXPECT_EQ(ErrorOf([&] { box.setBorderStyle(2); }), 380);
  EXPECT_EQ(ErrorOf([&] { box.setFontSize(0); }), 380);
  // ErrorOf gives 0 when no error is raised: a single-character password is accepted.
  EXPECT_EQ(ErrorOf([&] { box.setPasswordChar("*"); }), 0);
  box.setFontBold(true);
  // Setting a single font attribute changes the box's whole Font.
  EXPECT_TRUE(box.Font().Bold) << "the single font attributes change the font";
}

}  // namespace
}  // namespace gridkit::host

namespace gridkit::host {
namespace {

struct SelectionCase {
  const char* name;
  int32_t selStart;
  int32_t selLength;
  std::vector<int16_t> shiftedKeys;
  int32_t expectedStart;
  int32_t expectedLength;
};

class ShiftSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(ShiftSelectionTest, ExtendsFromTheFixedEnd) {
  const SelectionCase& c = GetParam();
  engine::FormTextBox box;
  box.setText("12.50");
  box.setSelStart(c.selStart);
  box.setSelLength(c.selLength);
  // Shift moves one end of the selection while the other end, the anchor, stays.
  for (int16_t keyCode : c.shiftedKeys)
    box.DeliverKeyDown(keyCode, shift::kShift);
  EXPECT_EQ(box.Text(), "12.50");
  EXPECT_EQ(box.SelStart(), c.expectedStart);
  EXPECT_EQ(box.SelLength(), c.expectedLength);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftSelectionTest,
    ::testing::Values(SelectionCase{"LeftTwice", 3, 0, {key::kLeft, key::kLeft}, 1, 2},
                      SelectionCase{
                          "LeftThenBackRight", 3, 0, {key::kLeft, key::kLeft, key::kRight}, 2, 1},
                      SelectionCase{"RightPastTheEndStops", 4, 0, {key::kRight, key::kRight}, 4, 1},
                      SelectionCase{"HomeFromTheCaret", 3, 0, {key::kHome}, 0, 3},
                      SelectionCase{"EndFromTheCaret", 1, 0, {key::kEnd}, 1, 4},
                      // a selection made by code grows and shrinks at its far end
                      SelectionCase{"CodeSelectionRight", 1, 2, {key::kRight}, 1, 3},
                      SelectionCase{"CodeSelectionLeft", 1, 2, {key::kLeft}, 1, 1},
                      SelectionCase{"AcrossTheFixedEnd", 1, 1, {key::kLeft, key::kLeft}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Copy, cut and paste from the keyboard, through an in-memory clipboard.
class ClipboardKeysTest : public FormTextBoxTest {
 protected:
  void SetUp() override {
    FormTextBoxTest::SetUp();
    // The clipboard is attached after the base SetUp, so the Change logging still applies.
    box.clipboard = &clipboard;
  }
  void Ctrl(int16_t keyCode) { box.DeliverKeyDown(keyCode, shift::kCtrl); }

  ClipboardModel clipboard;
};

TEST_F(ClipboardKeysTest, CtrlCCopiesAndCtrlXCutsTheSelection) {
  Show("12.50", 1, 2);
  Ctrl(key::kC);
  // A copy changes no text, so no Change is logged.
  EXPECT_EQ(clipboard.GetText(), "2.");
  EXPECT_TRUE(log.empty());
  Show("12.50", 3, 2);
  Ctrl(key::kX);
  EXPECT_EQ(clipboard.GetText(), "50");
  // Cutting "50" leaves "12." with the caret at 3.
  EXPECT_EQ(log, std::vector<std::string>{"Change 12. @3"});
}

TEST_F(ClipboardKeysTest, APasteReplacesTheSelectionWithOneChangeAndNoKeyPress) {
  int presses = 0;
  // The handler would discard every key, so zero presses proves a paste does not go through
  // KeyPress.
  box.events.KeyPress = [&](int16_t& code) {
    ++presses;
    code = 0;
  };
  clipboard.SetText("7a9\nsecond line");
  Show("12.50", 1, 3);
  Ctrl(key::kV);
  // Only the first line, "7a9", is pasted over "2.5", giving 1 + 7a9 + 0 with the caret at 4.
  EXPECT_EQ(box.Text(), "17a90");
  EXPECT_EQ(box.SelStart(), 4);
  EXPECT_EQ(log, std::vector<std::string>{"Change 17a90 @4"});
  EXPECT_EQ(presses, 0);
  Show("12", 2);
  // Shift+Insert also pastes, here at the end of "12".
  box.DeliverKeyDown(key::kInsert, shift::kShift);
  EXPECT_EQ(box.Text(), "127a9");
}

TEST_F(ClipboardKeysTest, APasteIsCutAtMaxLength) {
  box.setMaxLength(6);
  clipboard.SetText("6789");
  Show("12.50", 2, 1);  // one of five selected: room for two
  Ctrl(key::kV);
  // Four characters remain beside the selection, so two of the pasted "6789" fit: "67".
  EXPECT_EQ(box.Text(), "126750");
  Show("123456", 6);  // full: nothing fits, nothing changes
  Ctrl(key::kV);
  EXPECT_EQ(box.Text(), "123456");
  EXPECT_TRUE(log.empty());
}

TEST_F(ClipboardKeysTest, LockedAndPasswordBoxesKeepTheirTexts) {
  clipboard.SetText("9");
  box.setLocked(true);
  Show("12.50", 0, 2);
  Ctrl(key::kV);
  Ctrl(key::kX);
  EXPECT_EQ(box.Text(), "12.50");
  // Paste and cut leave a locked text as it is, but the cut still copies the selection, "12".
  EXPECT_EQ(clipboard.GetText(), "12") << "a locked box still copies";
  box.setLocked(false);
  box.setPasswordChar("*");
  clipboard.SetText("9");
  Show("secret", 0, 3);
  Ctrl(key::kC);
  Ctrl(key::kX);
  // A password box copies nothing with either key, and its text stays.
  EXPECT_EQ(clipboard.GetText(), "9");
  EXPECT_EQ(box.Text(), "secret");
}

}  // namespace
}  // namespace gridkit::host
