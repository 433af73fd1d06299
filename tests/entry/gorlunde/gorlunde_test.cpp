// SPDX-License-Identifier: MIT
// The second decimal box: its creation text, completion on leaving, Value set
// from outside, Change after the value, and its saved properties.

#include "gridkit/entry/gorlunde/gorlunde.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/host/testing/scripted_message_box.h"

namespace gridkit::entry::test {
namespace {

const std::string kCreationText = std::string(18, ' ') + ".00";

class GorlundeTest : public ::testing::Test {
 protected:
  GorlundeTest() : box(form.PlaceNew<Gorlunde>("Gorlunde1")) {
    form.PlaceTextBox("NextBox");
    box.events.Change = [this] { changes.push_back(box.Value()); };
  }

  host::ScriptedMessageBox messages;
  engine::FormEngine form{messages};
  Gorlunde& box;
  std::vector<double> changes;  // the value the host reads in each Change
};

TEST_F(GorlundeTest, ANewBoxIsAPaddedBoldPointZeroZero) {
  EXPECT_EQ(box.Text(), kCreationText);
  EXPECT_TRUE(box.FontBold());
  EXPECT_EQ(box.FontSize(), 10.0f);
  form.FocusControl("Gorlunde1");
  EXPECT_EQ(box.Text(), ".00");
  EXPECT_EQ(box.SelStart(), 0);
}

struct VisitCase {
  const char* name;
  std::string text;  // set after the focus entered; none: left as it is
  std::string keys;
  std::string left;  // the text once the focus has left
  double value;
};

void PrintTo(const VisitCase& c, std::ostream* os) {
  *os << c.name;
}

class GorlundeVisitTest : public GorlundeTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(GorlundeVisitTest, LeavingCompletesATextWithoutAPoint) {
  const VisitCase& c = GetParam();
  form.FocusControl("Gorlunde1");
  if (c.text != "-") box.setText(c.text);
  form.Type(c.keys + "{TAB}");
  EXPECT_EQ(box.Text(), c.left);
  EXPECT_DOUBLE_EQ(box.Value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GorlundeVisitTest,
    ::testing::Values(VisitCase{"TypedDecimalsStay", "-", "12.5", "12.50", 12.5},
                      VisitCase{"WholeNumberGetsTwoZeros", "", "12", "12.00", 12},
                      VisitCase{"EmptyBecomesPointZeroZero", "", "", ".00", 0},
                      VisitCase{"SpacesGo", "  7  ", "", "7.00", 7},
                      VisitCase{"MoreDecimalsAreLeftAlone", "1.234", "", "1.234", 1.234},
                      // Delete never takes the point by itself: leaving would
                      // complete 1250 to 1250.00.
                      VisitCase{"DeleteBeforeThePointChangesNothing", "12.50",
                                "{right}{right}{del}", "12.50", 12.5}));

TEST_F(GorlundeTest, ValueShowsItsPlainTextFormAndChangeComesAfterIt) {
  box.setValue(12.5);
  EXPECT_EQ(box.Text(), "12.5");
  box.setValue(12);
  EXPECT_EQ(box.Text(), "12");
  // The host's handler already reads the new value.
  EXPECT_EQ(changes, (std::vector<double>{12.5, 12}));
  // The same number again changes no text, so raises no Change.
  box.setValue(12);
  EXPECT_EQ(changes.size(), 2u);
  form.FocusControl("Gorlunde1");
  form.FocusAway();
  EXPECT_EQ(box.Text(), "12.00");
}

TEST_F(GorlundeTest, SavesInItsOrderAndLoadsTheSavedLook) {
  box.setAlignment(1);
  box.setMousePointer(11);
  box.setMouseIcon(host::StdPicture{"icon"});
  box.setText("3.25");
  host::PropertyBag bag = form.Save("Gorlunde1");
  std::vector<std::string> names;
  for (const auto& [name, value] : bag.Entries())
    names.push_back(name);
  // The creation font is bold 10 points: Font, FontBold and FontSize differ
  // from their defaults; FontName and FontSize are always written.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Alignment", "Font", "FontBold", "FontName", "FontSize",
                                      "MouseIcon", "MousePointer", "Text", "Value"}));

  Gorlunde& loaded = form.PlaceSaved<Gorlunde>("Gorlunde2", bag);
  EXPECT_EQ(loaded.Text(), "3.25");
  EXPECT_DOUBLE_EQ(loaded.Value(), 3.25);
  EXPECT_EQ(loaded.Alignment(), 1);
  EXPECT_EQ(loaded.MousePointer(), 11);
  EXPECT_EQ(loaded.MouseIcon(), host::StdPicture{"icon"});
  EXPECT_TRUE(loaded.FontBold());
}

TEST_F(GorlundeTest, LoadingMarksTheMouseIconChanged) {
  host::PropertyBag bag = form.Save("Gorlunde1");
  form.PlaceSaved<Gorlunde>("Gorlunde2", bag);
  const std::vector<std::string>& changed = form.SiteNamed("Gorlunde2")->ChangedProperties();
  EXPECT_EQ(changed, std::vector<std::string>{"MouseIcon"});
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(GorlundeTest, ABagWithoutAFontKeepsTheBoxsFontAndTheRest) {
  host::PropertyBag bag;
  bag.WriteProperty("Text", std::string("4.5"), std::string());
  Gorlunde& loaded = form.PlaceSaved<Gorlunde>("Gorlunde2", bag);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(loaded.Text(), "4.5");
}

}  // namespace
}  // namespace gridkit::entry::test
