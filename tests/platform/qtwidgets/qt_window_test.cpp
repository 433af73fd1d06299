// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/qt_window.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "gridkit/host/testing/memory_record_set.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/lookup/class1.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_window_toolkit.h"

namespace gridkit::qtwidgets {
namespace {

// Builds three records whose codes share leading letters ("A1", "AB1", "B1"), so the typed search
// "AB" must pick the second record and not the first.
std::unique_ptr<host::MemoryRecordSet> Customers() {
  auto set = std::make_unique<host::MemoryRecordSet>(std::vector<host::FieldDesign>{
      {"code", host::ado::adVarWChar, 6}, {"name", host::ado::adVarWChar, 20}});
  set->AddRow({"A1", "ALPHA"});
  set->AddRow({"AB1", "BRAVO"});
  set->AddRow({"B1", "CHARLIE"});
  return set;
}

class QtWindowTest : public ::testing::Test {
 protected:
  // Keeping unload snapshots lets a test read the grid row, height and label captions the dialog
  // had after it has closed, through LastUnloaded.
  QtWindowTest() { toolkit_.setKeepUnloadSnapshots(true); }

  // The key script is installed before genviewfill shows the dialog, so the toolkit plays it into
  // that dialog; each call builds a fresh record set and returns the lookup's result string.
  std::string Run(const std::string& keys, const lookup::GenViewFillOptions& options = {}) {
    toolkit_.setScript(host::ParseWindowScript(keys));
    auto set = Customers();
    return lookup_.genviewfill(*set, options);
  }
  // A dynamic_cast to a reference throws std::bad_cast if the toolkit made some other window.
  QtWindow& Window() { return dynamic_cast<QtWindow&>(lookup_.Dialog().Window()); }

  // Members are built in declaration order, and each one takes the one above it: the toolkit needs
  // messages_, and the lookup needs the toolkit.
  host::ScriptedMessageBox messages_;
  QtWindowToolkit toolkit_{messages_, host::RegionalSettings::Default()};
  lookup::Lookup lookup_{toolkit_};
};

TEST_F(QtWindowTest, TheDialogShowsItsDesignInTwipsOnRealWidgets) {
  auto set = Customers();
  set->setCountUnknown(true);  // an empty list leaves the dialog loaded
  lookup_.genviewfill(*set, {.Gridwidth = 9000});
  QtWindow& window = Window();
  // Expected pixels come from twips at the dialog's own logical DPI, and the height from the
  // vertical DPI, so the checks hold at any screen density.
  const int dpi = window.Dialog().logicalDpiX();
  auto* data = qobject_cast<QLineEdit*>(window.ViewOf("txtdata"));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->geometry(), QRect(TwipsToPixels(75, dpi), TwipsToPixels(45, dpi),
                                    TwipsToPixels(1635, dpi), TwipsToPixels(360, dpi)));
  auto* label = qobject_cast<QLabel*>(window.ViewOf("Label1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Search String :");
  auto* grid = qobject_cast<QTableWidget*>(window.ViewOf("genview"));
  ASSERT_NE(grid, nullptr);
  // The grid is 30 twips narrower than the Gridwidth of 9000, while the dialog takes the full
  // 9000.
  EXPECT_EQ(grid->width(), TwipsToPixels(8970, dpi));
  EXPECT_TRUE(grid->font().bold());
  EXPECT_DOUBLE_EQ(grid->font().pointSizeF(), 9.75);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Code");
  EXPECT_EQ(window.Dialog().width(), TwipsToPixels(9000, dpi));
  EXPECT_EQ(window.Dialog().height(), TwipsToPixels(3780, window.Dialog().logicalDpiY()));
}

TEST_F(QtWindowTest, KeysClicksAndTheCloseButtonAreThePersons) {
  EXPECT_EQ(Run("AB{enter}"), "AB1");
  // With Retfldno2 set to 2, the third record's code and name come back joined by a hyphen.
  EXPECT_EQ(Run("{click:3}", {.Retfldno2 = 2}), "B1-CHARLIE");
  // Moving down and then closing still returns "0", yet the snapshot keeps grid row 2, so the
  // close throws the choice away.
  EXPECT_EQ(Run("{focus:genview}{down}{close}"), "0");
  EXPECT_EQ(Window().LastUnloaded()->grids.at(0).row, 2);
  // A real Escape to the focused line edit cancels too.
  EXPECT_EQ(Run("B{esc}"), "0");
  EXPECT_FALSE(Window().Dialog().isVisible());
}

TEST_F(QtWindowTest, InformationLinesGrowTheRealDialog) {
  // One down arrow reaches BRAVO, and with Settextno1 at 2 a name line appears; the dialog grows
  // from 3780 to 4575 twips, which is 795 more.
  Run("{focus:genview}{down}{esc}", {.Settextno1 = 2});
  const host::WindowSnapshot& shown = *Window().LastUnloaded();
  EXPECT_EQ(shown.height, 4575);
  EXPECT_EQ(shown.LabelCaption("lbstext"), "Name : BRAVO");
}

}  // namespace
}  // namespace gridkit::qtwidgets
