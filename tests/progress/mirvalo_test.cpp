// SPDX-License-Identifier: MIT
// The progress bar: the bar and the percentage for Value out of Max, the
// errors, resizing, and its saved properties.

#include "gridkit/progress/mirvalo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "support/error_of.h"

namespace gridkit::progress::test {
namespace {

using test_support::ErrorOf;

// messages is declared before form and form before bar, so the form gets a built message box and
// bar can bind to the control the form places.
class MirvaloTest : public ::testing::Test {
 protected:
  MirvaloTest() : bar(form.PlaceNew<Mirvalo>("Mirvalo1")) {}

  engine::FormSite& Site() { return *form.SiteNamed("Mirvalo1"); }
  int32_t BarWidth() const { return bar.Sp().Width(); }
  std::string Text() const { return bar.lbl().Caption(); }

  host::ScriptedMessageBox messages;
  engine::FormEngine form{messages};
  Mirvalo& bar;
};

TEST_F(MirvaloTest, ANewControlShowsNothingDone) {
  EXPECT_EQ(Text(), "0%");
  // A new bar has Value 0 and Max 0 and still shows its designed width of 15.
  EXPECT_EQ(BarWidth(), 15);  // the designed width, until a geometry is applied
  EXPECT_EQ(bar.lbl().Width(), 3000);
  EXPECT_EQ(bar.lbl().Alignment(), 2);
  EXPECT_EQ(bar.ForeColor(), kBlue);
  EXPECT_EQ(bar.Sp().FillColor(), kBlue);
  EXPECT_EQ(bar.lbl().BackColor(), host::kWindowBackgroundColor);
  // Value may not pass Max, which is 0.
  EXPECT_EQ(ErrorOf([&] { bar.setValue(1); }), kInvalidPropertyValue);
}

struct ProgressCase {
  int32_t max;
  int32_t value;
  int32_t barWidth;
  const char* text;
};

class MirvaloProgressTest : public MirvaloTest,
                            public ::testing::WithParamInterface<ProgressCase> {};

// The bar stands at Value counts: full at Max, empty at 0.
TEST_P(MirvaloProgressTest, TheBarAndThePercentageFollowValue) {
  const ProgressCase& c = GetParam();
  bar.setMax(c.max);
  bar.setValue(c.value);
  EXPECT_EQ(BarWidth(), c.barWidth);
  EXPECT_EQ(Text(), c.text);
}

// The bar width is Value / Max of the label's 3000, for example 27 / 200 * 3000 = 405. The
// percentage rounds halves to even, so 0.5 becomes 0, 12.5 becomes 12 and 13.5 becomes 14.
INSTANTIATE_TEST_SUITE_P(Cases, MirvaloProgressTest,
                         ::testing::Values(ProgressCase{200, 100, 1500, "50%"},
                                           ProgressCase{200, 200, 3000, "100%"},
                                           ProgressCase{200, 1, 15, "0%"},  // 0.5 to even
                                           ProgressCase{3, 1, 1000, "33%"},
                                           ProgressCase{3, 2, 2000, "67%"},
                                           ProgressCase{8, 1, 375, "12%"},     // 12.5 to even
                                           ProgressCase{200, 27, 405, "14%"},  // 13.5 to even
                                           ProgressCase{200, 0, 0, "0%"}));

// Max may not drop below Value and Value may not pass Max. A refused set leaves both values as
// they were.
TEST_F(MirvaloProgressTest, LimitsAreKeptAndZeroEmptiesTheBar) {
  bar.setMax(200);
  bar.setValue(150);
  EXPECT_EQ(ErrorOf([&] { bar.setMax(100); }), kInvalidPropertyValue);
  EXPECT_EQ(ErrorOf([&] { bar.setValue(201); }), kInvalidPropertyValue);
  EXPECT_EQ(bar.Max(), 200);
  EXPECT_EQ(bar.Value(), 150);
  bar.setValue(0);
  EXPECT_EQ(Text(), "0%");
  EXPECT_EQ(BarWidth(), 0);
}

// The set raises error 11, yet Max is still listed as changed, so the value was stored before the
// error was raised.
TEST_F(MirvaloProgressTest, MaxZeroIsStoredAndFailsAsADivisionByZero) {
  Site().ClearDirty();
  EXPECT_EQ(ErrorOf([&] { bar.setMax(0); }), 11);
  EXPECT_EQ(Site().ChangedProperties(), std::vector<std::string>{"Max"});
}

// With the label 4000 wide, half done gives 2000. The bar's height follows the label's height.
TEST_F(MirvaloProgressTest, ResizingRecomputesTheUnit) {
  bar.setMax(200);
  bar.setValue(100);
  Site().Surface().setWidth(4000);
  EXPECT_EQ(bar.lbl().Width(), 4000);
  EXPECT_EQ(BarWidth(), 2000);
  EXPECT_EQ(bar.Sp().Height(), bar.lbl().Height());
}

// The names are written in a fixed order. The loaded copy shows 4 of 10 as 40%, and its fill
// follows ForeColor. A control loaded from an empty bag shows no caption and keeps the FixedSingle
// border.
TEST_F(MirvaloTest, SavesInItsOrderAndALoadedControlWithMaxZeroShowsNoText) {
  bar.setMax(10);
  bar.setValue(4);
  bar.setForeColor(0xFF);
  bar.setBorderStyle(Border::None);
  bar.setAppearance(App::Flat);
  host::StdFont font;
  font.Name = "Arial";
  bar.setFont(font);
  host::PropertyBag bag;
  bar.WriteProperties(bag);
  std::vector<std::string> names;
  for (const auto& [name, value] : bag.Entries())
    names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Max", "Value", "ForeColor", "Font", "BorderStyle",
                                             "Appearance"}));
  Mirvalo& loaded = form.PlaceSaved<Mirvalo>("Mirvalo2", bag);
  EXPECT_EQ(loaded.lbl().Caption(), "40%");  // set by the first resize
  EXPECT_EQ(loaded.Sp().FillColor(), 0xFFu);
  EXPECT_EQ(loaded.BorderStyle(), Border::None);
  EXPECT_EQ(loaded.lbl().Font().Name, "Arial");

  host::PropertyBag empty;
  Mirvalo& fresh = form.PlaceSaved<Mirvalo>("Mirvalo3", empty);
  EXPECT_EQ(fresh.lbl().Caption(), "");
  EXPECT_EQ(fresh.BorderStyle(), Border::FixedSingle);
}

}  // namespace
}  // namespace gridkit::progress::test
