// SPDX-License-Identifier: MIT
// The split number box: the walk through its two boxes, the places and
// widths from the pattern and the size, setting and taking the value, the
// key filter, Lost, and its saved properties.

#include "gridkit/entry/gennumber/gennumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/host/testing/scripted_message_box.h"

namespace gridkit::entry::test {
namespace {

// Fixture placing a GenNumber followed by NextBox, a plain box that takes the focus away. It
// records Lost with the value at that moment, and every KeyPress.
class GenNumberTest : public ::testing::Test {
 protected:
  GenNumberTest()
      : number(form.PlaceNew<GenNumber>("GenNumber1")), next(form.PlaceTextBox("NextBox")) {
    number.events.Lost = [this] { events.push_back("Lost " + std::to_string(number.Value())); };
    number.events.KeyPress = [this](int16_t& code) {
      events.push_back("KeyPress " + std::to_string(code));
    };
  }

  engine::FormSite& Site() { return *form.SiteNamed("GenNumber1"); }
  // txtInt holds the whole part and txtDec the decimal places; both are looked up by name on the
  // control's site.
  engine::FormTextBox& Whole() { return *Site().TextBoxNamed("txtInt"); }
  engine::FormTextBox& Decimals() { return *Site().TextBoxNamed("txtDec"); }
  // Keeps only the Lost entries, in the order they were raised.
  std::vector<std::string> Lost() const {
    std::vector<std::string> lost;
    for (const std::string& e : events) {
      if (e.starts_with("Lost")) lost.push_back(e);
    }
    return lost;
  }

  host::ScriptedMessageBox messages;
  engine::FormEngine form{messages};
  GenNumber& number;
  engine::FormTextBox& next;
  std::vector<std::string> events;
};

// Pattern "00000.00" gives five whole and two decimal places, which become the two MaxLengths.
// Size lists the widths of the whole box, the dot and the decimal box: the surface is 600+60+255 =
// 915, and the lefts are 0, 600 and 600+60 = 660.
TEST_F(GenNumberTest, ANewControlIsFiveAndTwoPlacesInItsNewWidths) {
  EXPECT_EQ(number.Formatstr(), "00000.00");
  EXPECT_EQ(number.Size(), "600,60,255");
  EXPECT_EQ(Site().Surface().Width(), 915);
  EXPECT_EQ((std::vector<int32_t>{Whole().Left(), number.lblDot().Left(), Decimals().Left()}),
            (std::vector<int32_t>{0, 600, 660}));
  EXPECT_EQ(Whole().Text(), "");
  EXPECT_EQ(Decimals().Text(), "00");
  EXPECT_EQ((std::pair{Whole().MaxLength(), Decimals().MaxLength()}), (std::pair{5, 2}));
  EXPECT_EQ(number.lblDot().Caption(), ".");
}

// "." moves the focus to the start of the decimals, and each digit there overtypes: "00" becomes
// "50" after 5. A key on the last place ("0") takes the value 12.5 and raises Lost exactly once,
// with the host having seen every KeyPress, the point (46) included.
TEST_F(GenNumberTest, TheWalkTakesTheValueOnTheLastDecimalPlace) {
  form.FocusControl("GenNumber1");
  form.Type("12");
  EXPECT_EQ(Whole().Text(), "12");
  form.Type(".");
  EXPECT_EQ(form.Focused(), &Decimals());
  EXPECT_EQ(Decimals().SelStart(), 0);
  form.Type("5");
  EXPECT_EQ(Decimals().Text(), "50");
  EXPECT_TRUE(Lost().empty());
  form.Type("0");
  EXPECT_EQ(Decimals().Text(), "50");
  EXPECT_DOUBLE_EQ(number.Value(), 12.5);
  EXPECT_EQ(Lost(), std::vector<std::string>{"Lost 12.500000"});
  // The host saw every key first, the point included.
  EXPECT_EQ(events.front(), "KeyPress 49");
  EXPECT_NE(std::find(events.begin(), events.end(), "KeyPress 46"), events.end());
}

// In a full whole box a digit replaces the one to its right: "12345" with the caret at 2 gives
// "12945". At the end there is nothing to replace, so 7 is refused.
TEST_F(GenNumberTest, DigitsReplaceInAFullWholeBox) {
  number.setValue(12345);
  form.FocusControl("GenNumber1");
  form.Type("{HOME}{RIGHT}{RIGHT}9");
  EXPECT_EQ(Whole().Text(), "12945");
  form.Type("{END}7");
  EXPECT_EQ(Whole().Text(), "12945");
}

// Enter takes the value and raises Lost each time (7, then 7.3). Moving the focus away to next
// also takes the value, 8.3, but Lost stays at 2.
TEST_F(GenNumberTest, EnterTakesTheValueAndLeavingTakesItWithoutLost) {
  form.FocusControl("GenNumber1");
  form.Type("7{ENTER}");
  EXPECT_DOUBLE_EQ(number.Value(), 7);
  EXPECT_EQ(Lost(), std::vector<std::string>{"Lost 7.000000"});
  form.Type(".3{ENTER}");
  EXPECT_DOUBLE_EQ(number.Value(), 7.3);
  EXPECT_EQ(Lost().size(), 2u);
  form.Type("{LEFT}{LEFT}");  // back to the whole box from the decimals' start
  EXPECT_EQ(form.Focused(), &Whole());
  form.Type("{HOME}8");
  form.Focus(next);
  EXPECT_DOUBLE_EQ(number.Value(), 8.3);
  EXPECT_EQ(Lost().size(), 2u);
}

// One pattern and value, the texts of the two boxes, and the value read back from those texts.
struct ValueCase {
  const char* name;
  std::string pattern;
  double value;
  std::string whole;
  std::string decimals;
  double readBack;  // the value taken back from the boxes
};

void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c.name;
}

class GenNumberValueTest : public GenNumberTest, public ::testing::WithParamInterface<ValueCase> {};

// Value returns exactly what was set, while the boxes show it rounded to the pattern's places.
// Focusing in and out then reads the value back from the boxes, so 12.999 returns as 13.
TEST_P(GenNumberValueTest, ShowsTheValueRoundedAndReadsItBack) {
  const ValueCase& c = GetParam();
  number.setFormatstr(c.pattern);
  number.setValue(c.value);
  EXPECT_EQ(Whole().Text(), c.whole);
  EXPECT_EQ(Decimals().Text(), c.decimals);
  EXPECT_DOUBLE_EQ(number.Value(), c.value);
  form.FocusControl("GenNumber1");
  form.Focus(next);
  EXPECT_DOUBLE_EQ(number.Value(), c.readBack);
}

// 2.25 with "0.0" rounds half away from zero to "2" and "3", read back as 2.3. -0.5 keeps its sign
// as a lone "-" with "50", and 0.05 leaves the whole box empty with "05".
INSTANTIATE_TEST_SUITE_P(
    Cases, GenNumberValueTest,
    ::testing::Values(ValueCase{"RoundsUpIntoTheWholePart", "00000.00", 12.999, "13", "00", 13},
                      ValueCase{"NoWholePartShowsEmpty", "00000.00", 0.05, "", "05", 0.05},
                      ValueCase{"NegativeValues", "00000.00", -12.5, "-12", "50", -12.5},
                      // A value between -1 and 0 keeps its sign.
                      ValueCase{"NegativeBelowOne", "00000.00", -0.5, "-", "50", -0.5},
                      ValueCase{"NoDecimalPlaces", "000", 7.25, "7", "", 7},
                      ValueCase{"HalvesAwayFromZero", "0.0", 2.25, "2", "3", 2.3}));

// With no decimal places the dot and the decimal box get width 0 ("600,0,0") and "." leaves the
// focus on the whole box. With no whole places ".00", the whole box has width 0, so focus entry
// lands on the decimals.
TEST_F(GenNumberTest, APatternWithoutPlacesGivesTheirBoxesNoWidth) {
  number.setFormatstr("000");
  EXPECT_EQ(number.Size(), "600,0,0");
  form.FocusControl("GenNumber1");
  form.Type("7.");
  EXPECT_EQ(form.Focused(), &Whole());  // "." goes nowhere
  number.setFormatstr(".00");
  EXPECT_EQ(Whole().Width(), 0);
  form.Focus(next);
  form.FocusControl("GenNumber1");
  EXPECT_EQ(form.Focused(), &Decimals());
}

// Size sets the three widths and the surface follows their sum: 800+60+300 = 1160. A shorter list
// changes only the leading widths, so "500" keeps 60 and 300.
TEST_F(GenNumberTest, TheSizeSetsTheWidthsAndTheControlFollows) {
  number.setSize("800,60,300");
  EXPECT_EQ((std::vector<int32_t>{Whole().Width(), number.lblDot().Width(), Decimals().Width()}),
            (std::vector<int32_t>{800, 60, 300}));
  EXPECT_EQ(Site().Surface().Width(), 1160);
  number.setSize("500");  // missing fields leave their widths
  EXPECT_EQ(number.Size(), "500,60,300");
}

// a, '-', '+', ',' and '/' are dropped, while ' ', '!', '$' and '(' are taken. In the decimal box
// the text left after the edit is read by its leading number, so the value stays 12 and no error
// message is shown.
TEST_F(GenNumberTest, TheFilterTakesDigitsAndTheCodesUpToTheParenthesis) {
  form.FocusControl("GenNumber1");
  form.Type("a-{+},/1");
  EXPECT_EQ(Whole().Text(), "1");
  form.Type(" !${(}");
  EXPECT_EQ(Whole().Text(), "1 !$(");
  // A decimal box holding no number reads by its leading number.
  number.setValue(12);
  form.Type(".");
  form.Type("{RIGHT}{BS} {ENTER}");
  EXPECT_DOUBLE_EQ(number.Value(), 12);
  EXPECT_TRUE(messages.Shown().empty());
}

// Size is written after Value and FormatStr, so on loading it is applied last and the saved widths
// return. 1.5 shows as "500" under three places. A bag without Size gives the designed widths
// "735,45,700" and pattern "00000.00", unlike the 600,60,255 of a newly placed control.
TEST_F(GenNumberTest, SavesTheSizeLastAndLoadsItAfterTheValue) {
  number.setFormatstr("0000.000");
  number.setValue(1.5);
  number.setSize("900,60,400");
  host::PropertyBag bag = form.Save("GenNumber1");
  std::vector<std::string> names;
  for (const auto& [name, value] : bag.Entries())
    names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Value", "FormatStr", "Size", "Width"}));
  GenNumber& loaded = form.PlaceSaved<GenNumber>("GenNumber2", bag);
  EXPECT_EQ(loaded.Size(), "900,60,400");
  EXPECT_DOUBLE_EQ(loaded.Value(), 1.5);
  EXPECT_EQ(loaded.txtDec().Text(), "500");
  // Without a saved size the designed widths come back.
  host::PropertyBag plain;
  GenNumber& designed = form.PlaceSaved<GenNumber>("GenNumber3", plain);
  EXPECT_EQ(designed.Size(), "735,45,700");
  EXPECT_EQ(designed.Formatstr(), "00000.00");
}

}  // namespace
}  // namespace gridkit::entry::test
