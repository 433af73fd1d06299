// SPDX-License-Identifier: MIT
// The typed entry box's properties: setting the type, the stored values that
// act on nothing, and loading and saving in their order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mcontrol_fixture.h"

namespace gridkit::entry::test {
namespace {

using host::PropertyValue;

// Adds nothing to the fixture: each test works on the new mcontrol1 and the messages the form's
// scripted message box recorded.
class McontrolPropertiesTest : public McontrolFixture {};

TEST_F(McontrolPropertiesTest, SettingFloatShowsTheMessageEachTimeAndAlignsRight) {
  struct Case {
    int16_t type;
    int16_t alignment;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{7, 1}}) {
    box.SetProperty("number_type", c.type);
    EXPECT_EQ(box.Alignment(), c.alignment) << c.type;
  }
  // Six sets give two messages, matching the two sets of type 1; type 7 still ends with alignment
  // 1.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, " maxlength,dec");
  EXPECT_EQ(messages.Shown()[0].icon, host::MsgIcon::None);
  EXPECT_EQ(messages.Shown()[0].buttons, host::MsgButtons::OKOnly);
}

// A new box reads as disabled with colour 0, yet its inner Text1 is enabled and keeps its own
// colour and border.
TEST_F(McontrolPropertiesTest, ANewBoxIsEmptyAndItsStoredLookActsOnNothing) {
  EXPECT_EQ(box.text(), "");
  EXPECT_FALSE(box.Enabled());
  EXPECT_EQ(box.BackColor(), 0u);
  // Stored values only: the box stays enabled and in its own colours.
  box.setBackColor(0xFF);
  box.setEnabled(false);
  box.setBorderStyle(0);
  EXPECT_TRUE(Text1().Enabled());
  EXPECT_NE(Text1().BackColor(), 0xFFu);
  EXPECT_EQ(Text1().BorderStyle(), 1);
  // The names are listed in the order of the three sets.
  EXPECT_EQ(Site().ChangedProperties(),
            (std::vector<std::string>{"BackColor", "Enabled", "BorderStyle"}));
  // Text set from code is not filtered.
  box.setnumber_type(numtype::Number);
  box.settext("abc");
  EXPECT_EQ(box.text(), "abc");
}

TEST_F(McontrolPropertiesTest, NotifiesUnderItsSavedNames) {
  // Clearing first leaves only these five sets in the list, in call order; setdec is reported as
  // Dec, the name it is saved under.
  Site().ClearDirty();
  box.setdec(2);
  box.settext("x");
  box.setlostmode(lostt::Send_Tab);
  box.setMaxLength(4);
  box.setAlignment(2);
  EXPECT_EQ(Site().ChangedProperties(),
            (std::vector<std::string>{"Dec", "Text", "lostmode", "MaxLength", "Alignment"}));
}

TEST_F(McontrolPropertiesTest, SavesInItsOrderAndLoadsWithoutTheMessage) {
  box.setBackColor(0x80000005);
  box.setForeColor(0xFF);
  box.setEnabled(true);
  box.setBackStyle(1);
  box.setBorderStyle(1);
  box.setdec(3);
  box.setMaxLength(9);
  box.setlostmode(lostt::Send_Tab);
  box.setnumber_type(numtype::Float);
  box.settext("1.5");
  box.setAlignment(2);
  host::StdFont font;
  font.Name = "Arial";
  box.setFont(font);
  host::PropertyBag bag;
  box.WriteProperties(bag);
  std::vector<std::string> names;
  for (const auto& [name, value] : bag.Entries())
    names.push_back(name);
  // The bag keeps the order of writing, not of setting: number_type comes before MaxLength and
  // Font before Text, though they were set the other way round.
  EXPECT_EQ(names, (std::vector<std::string>{"BackColor", "ForeColor", "Enabled", "BackStyle",
                                             "BorderStyle", "Dec", "number_type", "MaxLength",
                                             "lostmode", "Font", "Text", "Alignment"}));
  // The colour keeps its bits as a 32-bit integer.
  EXPECT_EQ(bag.ReadProperty("BackColor", 0), PropertyValue(static_cast<int32_t>(0x80000005)));

  const size_t shownBefore = messages.Shown().size();
  // A key the box did not write: the loaded box still reads Float as its type, and saving it again
  // gives 4 back under "type".
  bag.WriteProperty("type", int16_t{4}, int16_t{0});
  mcontrol& loaded = form.PlaceSaved<mcontrol>("mcontrol2", bag);
  // Setting Float from code shows a message; loading a bag that holds Float shows none.
  EXPECT_EQ(messages.Shown().size(), shownBefore);
  EXPECT_EQ(loaded.number_type(), numtype::Float);
  EXPECT_EQ(loaded.Alignment(), 2);  // as saved, not right-aligned by the type
  EXPECT_EQ(loaded.BackColor(), 0x80000005u);
  EXPECT_EQ(loaded.dec(), 3);
  EXPECT_EQ(loaded.MaxLength(), 9);
  EXPECT_EQ(loaded.lostmode(), lostt::Send_Tab);
  EXPECT_EQ(loaded.text(), "1.5");
  EXPECT_EQ(loaded.Font().Name, "Arial");
  host::PropertyBag again;
  loaded.WriteProperties(again);
  EXPECT_EQ(again.ReadProperty("type", int16_t{0}), PropertyValue(int16_t{4}));
}

TEST_F(McontrolPropertiesTest, AnEmptyBagLoadsTheDefaultText) {
  host::PropertyBag empty;
  mcontrol& loaded = form.PlaceSaved<mcontrol>("mcontrol2", empty);
  EXPECT_EQ(loaded.text(), "Text1");
  EXPECT_EQ(loaded.Font(), form.AmbientFont());
  // No entry is written at all, so a property whose loaded value is its default is left out of the
  // bag.
  host::PropertyBag saved;
  loaded.WriteProperties(saved);
  EXPECT_TRUE(saved.Entries().empty());
}

}  // namespace
}  // namespace gridkit::entry::test
