// SPDX-License-Identifier: MIT
// The number box's properties: their set rules and errors, the new instance,
// and loading and saving in their orders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/host/error.h"
#include "number_fixture.h"
#include "support/error_of.h"

namespace gridkit::entry::test {
namespace {

using host::PropertyValue;
using test_support::ErrorOf;

class NumberPropertiesTest : public NumberFixture {
 protected:
  host::Error ErrorFrom(const std::function<void()>& action) {
    try {
      action();
    } catch (const host::Error& error) {
      return error;
    }
    ADD_FAILURE() << "no error";
    return host::Error(0, "");
  }
};

TEST_F(NumberPropertiesTest, ANewInstanceShowsZeroInFiveCharacters) {
  EXPECT_EQ(number.Text(), "    0");
  EXPECT_EQ(number.Value(), PropertyValue(int16_t{0}));
  EXPECT_EQ(number.MaxLength(), 5);
  EXPECT_EQ(number.DecimalPlace(), 0);
  EXPECT_EQ(number.Font(), form.AmbientFont());
  // The control takes the box's width; the box then fills it.
  EXPECT_EQ(Site().Surface().Width(), 1695);
  EXPECT_EQ(Box().Width(), 1695);
  EXPECT_EQ(Box().Top(), 0);
}

TEST_F(NumberPropertiesTest, ItsOwnErrorsNameTheProgramAndNoHelpFile) {
  const host::Error tooLong = ErrorFrom([&] { number.setValue(123456); });
  EXPECT_EQ(tooLong.Number(), 2100);
  EXPECT_EQ(tooLong.Description(), "Value exceeding storage limit");
  EXPECT_EQ(tooLong.Source(), form.ExeName());
  EXPECT_EQ(tooLong.HelpFile(), "");
  const host::Error places = ErrorFrom([&] { number.setDecimalPlace(4); });
  EXPECT_EQ(places.Number(), 2101);
  EXPECT_EQ(places.Description(), "DecimalPlace should be less than MaxLength atleast by 2");
  EXPECT_EQ(places.Source(), form.ExeName());
  // Nothing changed.
  EXPECT_EQ(number.Text(), "    0");
  EXPECT_EQ(number.Value(), PropertyValue(int16_t{0}));
  EXPECT_EQ(number.DecimalPlace(), 0);
}

struct SetCase {
  const char* name;
  std::vector<std::pair<const char*, PropertyValue>> sets;  // by name, in order
  int32_t error;                                            // of the last set; 0 for none
  std::string text;
  PropertyValue value;
  int32_t maxLength;
};

void PrintTo(const SetCase& c, std::ostream* os) {
  *os << c.name;
}

class NumberSetTest : public NumberPropertiesTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(NumberSetTest, LaysTheFieldOutOrRaises) {
  const SetCase& c = GetParam();
  int32_t error = 0;
  for (const auto& [name, value] : c.sets)
    error = ErrorOf([&] { number.SetProperty(name, value); });
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(number.Text(), c.text);
  EXPECT_EQ(Box().Text(), c.text);
  EXPECT_EQ(number.Value(), c.value);
  EXPECT_EQ(number.MaxLength(), c.maxLength);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberSetTest,
    ::testing::Values(
        SetCase{"DecimalPlaceNeedsTwoMore",
                {{"DecimalPlace", int16_t{4}}},
                2101,
                "    0",
                int16_t{0},
                5},
        SetCase{"DecimalPlaceInAWiderField",
                {{"MaxLength", int32_t{6}}, {"DecimalPlace", int16_t{4}}},
                0,
                "0.0000",
                int16_t{0},
                6},
        SetCase{"AWholeNumberTooLong", {{"Value", 123456.0}}, 2100, "    0", int16_t{0}, 5},
        // The check measures the plain text form (123.4 counts 5), not the
        // field: the leading digit is then lost.
        SetCase{"DecimalsPassTheCheck",
                {{"DecimalPlace", int16_t{2}}, {"Value", 123.4}},
                0,
                "23.40",
                123.4,
                5},
        SetCase{"AutoAdjustFitsTheWidthFirst",
                {{"MaxLength", int32_t{8}},
                 {"DecimalPlace", int16_t{2}},
                 {"AutoAdjust", true},
                 {"Value", 12.5}},
                0,
                "2.50",
                12.5,
                4},
        SetCase{"NoNumberIsZero", {{"Value", std::string("abc")}}, 0, "    0", int16_t{0}, 5},
        SetCase{
            "ANumberTextStaysText", {{"Value", std::string("7")}}, 0, "    7", std::string("7"), 5},
        SetCase{"ANegativeValue",
                {{"MaxLength", int32_t{9}}, {"DecimalPlace", int16_t{2}}, {"Value", -12.5}},
                0,
                "   -12.50",
                -12.5,
                9},
        SetCase{"TextIsShownAsItIs", {{"Text", std::string("ab")}}, 0, "ab", int16_t{0}, 5},
        // The box keeps the new limit; the field cannot be laid out in it.
        SetCase{
            "MaxLengthTooSmallForTheDecimals",
            {{"MaxLength", int32_t{8}}, {"DecimalPlace", int16_t{2}}, {"MaxLength", int32_t{1}}},
            5,
            "    0.00",
            int16_t{0},
            1},
        SetCase{"AlignmentIsReadOnly", {{"Alignment", int16_t{1}}}, 383, "    0", int16_t{0}, 5},
        SetCase{"AnInvalidPointer", {{"MousePointer", int32_t{50}}}, 380, "    0", int16_t{0}, 5}));

TEST_F(NumberPropertiesTest, TextOnTheDesignSurfaceIsRefused) {
  form.setUserMode(false);
  EXPECT_EQ(ErrorOf([&] { number.setText("12"); }), 394);
  EXPECT_EQ(number.Text(), "    0");
}

TEST_F(NumberPropertiesTest, SetsMarkTheirNamesChangedAndValueMarksText) {
  Site().ClearDirty();
  number.setDecimalPlace(2);
  number.setValue(1.5);
  number.setMousePointer(MPointer::HourGlass);
  number.setEnabled(false);
  number.setAutoAdjust(true);
  const std::vector<std::string>& changed = Site().ChangedProperties();
  EXPECT_EQ(changed.front(), "Text");  // the box's change follows into Text
  EXPECT_NE(std::find(changed.begin(), changed.end(), "DecimalPlace"), changed.end());
  EXPECT_EQ(std::vector<std::string>(changed.end() - 3, changed.end()),
            (std::vector<std::string>{"MousePointer", "Enabled", "AutoAdjust"}));
  EXPECT_EQ(Box().MousePointer(), 11);
  EXPECT_FALSE(Box().Enabled());
  EXPECT_FALSE(Site().Surface().Enabled());
}

// The host set a text whose value is longer than the field: leaving raises
// 2100 where nobody waits; the form shows it, and the focus moves on with
// the value unchanged.
TEST_F(NumberPropertiesTest, AnErrorOnLeavingIsShownAndTheFocusMovesOn) {
  form.FocusControl("Number1");
  number.setText("1234567");
  form.Tab();
  EXPECT_EQ(form.Focused(), &next);
  EXPECT_EQ(number.Value(), PropertyValue(int16_t{0}));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Run-time error '2100':\n\nValue exceeding storage limit");
}

TEST_F(NumberPropertiesTest, SavesInItsOrderAndLoadsTheFieldFromTheValue) {
  Field(8, 2);
  number.setValue(12.5);
  number.setBackColor(0xFF);
  number.setPasswordChar("*");
  number.setMousePointer(MPointer::Cross);
  number.setLocked(true);
  number.setMouseIcon(host::StdPicture{"icon"});
  Site().Surface().setBorderStyle(1);
  number.setAutoAdjust(true);
  host::PropertyBag bag = form.Save("Number1");
  std::vector<std::string> names;
  for (const auto& [name, value] : bag.Entries())
    names.push_back(name);
  // The font is the ambient one and ForeColor its default: left out.
  EXPECT_EQ(names,
            (std::vector<std::string>{"DecimalPlace", "Text", "MaxLength", "BackColor",
                                      "PasswordChar", "MouseIcon", "MousePointer", "Enabled",
                                      "Locked", "BorderStyle", "Value", "AutoAdjust", "Width"}));
  EXPECT_EQ(bag.ReadProperty("Enabled", false), PropertyValue(true));

  // The saved text plays no part: the field comes from the value, laid out
  // before AutoAdjust is read.
  bag.WriteProperty("Text", std::string("junk"), std::string());
  Number& loaded = form.PlaceSaved<Number>("Number2", bag);
  EXPECT_EQ(loaded.Text(), "   12.50");
  EXPECT_EQ(loaded.MaxLength(), 8);
  EXPECT_EQ(loaded.Value(), PropertyValue(12.5));
  EXPECT_TRUE(loaded.AutoAdjust());
  EXPECT_EQ(loaded.PasswordChar(), "*");
  EXPECT_EQ(loaded.MousePointer(), MPointer::Cross);
  EXPECT_TRUE(loaded.Locked());
  EXPECT_EQ(loaded.MouseIcon(), host::StdPicture{"icon"});
  EXPECT_EQ(form.SiteNamed("Number2")->Surface().BorderStyle(), 1);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(NumberPropertiesTest, AnEmptyBagLoadsAFieldOfNoWidth) {
  // MaxLength 0 holds no field: loading raises 5 where nobody waits.
  host::PropertyBag empty;
  Number& loaded = form.PlaceSaved<Number>("Number2", empty);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Run-time error '5':\n\nInvalid procedure call or argument");
  EXPECT_EQ(loaded.MaxLength(), 0);
  EXPECT_TRUE(loaded.Enabled());
}

}  // namespace
}  // namespace gridkit::entry::test
