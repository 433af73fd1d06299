// SPDX-License-Identifier: MIT
// The desktop's pieces: message boxes, the spreadsheet made visible, the
// application's mouse pointer, the host form's text widths.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/error.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/qtwidgets/desktop_spreadsheet.h"
#include "gridkit/platform/qtwidgets/qt_message_box.h"
#include "gridkit/platform/qtwidgets/qt_screen.h"
#include "gridkit/platform/qtwidgets/widget_host_form.h"

namespace gridkit::qtwidgets {
namespace {

// Presses the button of the box that opens next, by its text.
void PressWhenShown(const QString& buttonText, QString* seenTitle, int* seenIcon) {
  // The press is deferred with a zero-delay single shot because Show blocks in the box's own event
  // loop; the timer fires inside that loop, once the box is up.
  QTimer::singleShot(0, [=] {
    // The box is taken as the active modal widget, so exactly one box may be open when the timer
    // fires.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    *seenTitle = box->windowTitle();
    *seenIcon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
      // Button texts may carry mnemonic ampersands, which are stripped before comparing with the
      // plain text asked for.
      if (button->text().remove('&') == buttonText) {
        button->click();
        return;
      }
    }
    // When no button matches, the test fails and the box is rejected, so Show returns instead of
    // blocking the test run.
    ADD_FAILURE() << "no button " << buttonText.toStdString();
    box->reject();
  });
}

TEST(QtMessageBoxTest, ThePressedButtonIsTheAnswer) {
  struct Case {
    host::MsgButtons buttons;
    host::MsgIcon icon;
    const char* press;
    host::MsgResult expected;
    int qtIcon;
  };
  // Each case pairs the kit's buttons and icon with the Qt icon the box must show; for example,
  // Exclamation appears as Warning and None as NoIcon. The pressed button's text must come back as
  // the matching result.
  const Case cases[] = {
      {host::MsgButtons::OKOnly, host::MsgIcon::Critical, "OK", host::MsgResult::OK,
       QMessageBox::Critical},
      {host::MsgButtons::YesNoCancel, host::MsgIcon::Question, "No", host::MsgResult::No,
       QMessageBox::Question},
      {host::MsgButtons::YesNo, host::MsgIcon::Exclamation, "Yes", host::MsgResult::Yes,
       QMessageBox::Warning},
      {host::MsgButtons::RetryCancel, host::MsgIcon::None, "Cancel", host::MsgResult::Cancel,
       QMessageBox::NoIcon},
  };
  QtMessageBox boxes;
  for (const Case& c : cases) {
    QString title;
    int icon = -1;
    // The press is armed before Show, because Show does not return until the box closes.
    PressWhenShown(c.press, &title, &icon);
    EXPECT_EQ(boxes.Show("Print in landscape?", c.buttons, c.icon, "Vorlix Print"), c.expected)
        << c.press;
    EXPECT_EQ(title, "Vorlix Print");
    EXPECT_EQ(icon, c.qtIcon);
  }
}

TEST(DesktopSpreadsheetTest, AShownWorkbookIsANewFileHandedToTheOpener) {
  QTemporaryDir folder;
  DesktopSpreadsheet spreadsheet(folder.path().toStdString());
  std::vector<std::string> opened;
  spreadsheet.setOpener([&](const std::string& path) { opened.push_back(path); });
  engine::MemoryFlexGrid grid(2, 2, 1);
  grid.setTextMatrix(0, 0, "Region");
  grid.setTextMatrix(1, 0, "North");
  host::ScriptedMessageBox boxes;
  // Two postings go into the same folder. The second must not overwrite the first, so its file
  // takes " (2)" before the extension.
  for (int run = 0; run < 2; ++run) {
    sheet::ExcelPosting posting(spreadsheet.Factory(), boxes);
    posting.setArgFG(&grid);
    posting.FlexGridToExcel("Sales", "");
  }
  // An empty list of shown boxes means neither posting reported a problem to the user.
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(std::filesystem::path(opened[0]).filename(), "Book1.xlsx");
  EXPECT_EQ(std::filesystem::path(opened[1]).filename(), "Book1 (2).xlsx");
  // A non-empty first file shows the workbook was really written, not just named.
  EXPECT_GT(std::filesystem::file_size(opened[0]), 0u);
  EXPECT_EQ(spreadsheet.Opened(), opened);
}

TEST(QtScreenTest, ThePointerIsTheApplicationsOverrideCursor) {
  {
    QtScreen screen;
    // 11 is expected to become Qt's wait cursor and 4 the arrow. 0 removes the override entirely
    // instead of setting a shape.
    screen.setMousePointer(11);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    screen.setMousePointer(4);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    EXPECT_EQ(screen.MousePointer(), 4);
    screen.setMousePointer(0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The pointer is left set here so the end of the scope shows the destructor removing it.
    screen.setMousePointer(11);
  }
  // A screen that goes takes its pointer with it.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  QtScreen screen;
  // A code the screen does not map is refused with host::Error instead of being ignored.
  EXPECT_THROW(screen.setMousePointer(16), host::Error);
}

TEST(WidgetHostFormTest, TextWidthsInTheFormsFontInTwips) {
  QWidget form;
  QFont font("Liberation Sans");
  font.setPointSize(12);
  form.setFont(font);
  WidgetHostForm host(&form);
  const double pixels = QFontMetricsF(font, &form).horizontalAdvance("WWW");
  // The expected width is the font's pixel advance scaled to twips at 1440 per logical inch; for
  // example, 96 px at 96 dpi is 1440 twips.
  EXPECT_NEAR(host.TextWidth("WWW"), pixels * 1440 / form.logicalDpiX(), 1e-9);
  EXPECT_GT(host.TextWidth("WWW"), host.TextWidth("W"));
}

}  // namespace
}  // namespace gridkit::qtwidgets
