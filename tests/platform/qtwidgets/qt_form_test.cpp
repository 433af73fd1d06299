// SPDX-License-Identifier: MIT
// The control container of a real window: keys, clicks and focus from Qt
// run the same pipeline as on the headless form, and the widgets show what
// it left.

#include "gridkit/platform/qtwidgets/qt_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "gridkit/entry/feskadel/feskadel.h"
#include "gridkit/host/control/control_site.h"
#include "gridkit/host/control/user_control.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/qtwidgets/box_view.h"
#include "gridkit/platform/qtwidgets/control_widget.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qtwidgets {
namespace {

// Two boxes and a caption; the first box refuses to be left holding "bad".
class TwoBoxes : public host::UserControl {
 public:
  explicit TwoBoxes(host::ControlSite& site)
      : first(site.AddTextBox("First")),
        second(site.AddTextBox("Second")),
        caption(site.AddLabel("Caption")) {
    first.events.Validate = [this](bool& cancel) {
      log.push_back("Validate");
      cancel = first.Text() == "bad";
    };
    first.events.LostFocus = [this] { log.push_back("LostFocus"); };
    first.events.GotFocus = [this] { log.push_back("GotFocus"); };
  }
  Size DesignedSize() const override { return {2880, 1440}; }
  void Resize() override {
    first.Move(0, 0, 1440, 300);
    second.Move(1440, 0, 1440, 300);
    caption.Move(0, 600, 2880, 300);
  }
  void ExitFocus() override { log.push_back("ExitFocus"); }

  host::TextBox& first;
  host::TextBox& second;
  host::Label& caption;
  std::vector<std::string> log;
};

class QtFormTest : public ::testing::Test {
 protected:
  QtFormTest() : form(&window, messages) {
    window.setWindowTitle("Entry");
    layout = new QVBoxLayout(&window);
  }

  void Show() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  BoxView& ViewOf(ControlHostWidget& widget, const host::TextBox& box) {
    return *widget.ViewOf(dynamic_cast<const engine::FormTextBox&>(box));
  }

  host::ScriptedMessageBox messages;
  QWidget window;
  QtForm form;
  QVBoxLayout* layout = nullptr;
};

TEST_F(QtFormTest, TypingRunsThePipelineAndTheLineEditShowsWhatItLeft) {
  auto* amount = new ControlWidget<entry::Feskadel>(&window, "Amount");
  layout->addWidget(amount);
  int changes = 0;
  amount->control().events.Change = [&] { ++changes; };
  Show();
  amount->TakeFocus();
  QTest::keyClicks(QApplication::focusWidget(), "12.5");
  BoxView& view = ViewOf(*amount, amount->control().TxtNumber());
  EXPECT_EQ(amount->control().TxtNumber().Text(), "12.50");
  EXPECT_EQ(view.text(), "12.50");
  EXPECT_EQ(view.cursorPosition(), 4);
  EXPECT_DOUBLE_EQ(amount->control().Value(), 12.5);
  EXPECT_GT(changes, 0);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(QtFormTest, AControlMadeOnAPageBeforeThePageJoinsTheWindowTakesKeys) {
  auto* page = new QWidget;
  auto* amount = new ControlWidget<entry::Feskadel>(page, "Amount");
  (new QVBoxLayout(page))->addWidget(amount);
  layout->addWidget(page);
  Show();
  amount->TakeFocus();
  QTest::keyClicks(QApplication::focusWidget(), "7");
  EXPECT_EQ(amount->control().TxtNumber().Text(), "7.00");
}

TEST_F(QtFormTest, TheLineEditsOwnEditingIsOverruled) {
  auto* amount = new ControlWidget<entry::Feskadel>(&window, "Amount");
  auto* button = new QPushButton("OK", &window);
  layout->addWidget(button);
  layout->addWidget(amount);
  amount->control().TxtNumber().setText("12.50");
  Show();
  button->setFocus();
  // Tab into the box: the line edit would select all of its text.
  QTest::keyClick(button, Qt::Key_Tab);
  BoxView& view = ViewOf(*amount, amount->control().TxtNumber());
  ASSERT_EQ(QApplication::focusWidget(), &view);
  const host::TextBox& box = amount->control().TxtNumber();
  EXPECT_EQ(CharacterOffset(view.text(), view.cursorPosition()), box.SelStart() + box.SelLength());
  EXPECT_EQ(view.selectedText().size(), box.SelLength());
  // Ctrl+A would select everything; the decimal box takes no such key.
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(box.SelLength(), 0);
  EXPECT_FALSE(view.hasSelectedText());
  // Delete before the point is the box's to refuse.
  view.setCursorPosition(0);
  amount->control().TxtNumber().setSelStart(2);
  form.Sync();
  QTest::keyClick(&view, Qt::Key_Delete);
  EXPECT_EQ(view.text(), "12.50");
}

TEST_F(QtFormTest, FocusFollowsTheWindowsChainAndAValidateThatCancelsKeepsIt) {
  auto* boxes = new ControlWidget<TwoBoxes>(&window, "Boxes");
  auto* button = new QPushButton("OK", &window);
  layout->addWidget(boxes);
  layout->addWidget(button);
  Show();
  TwoBoxes& control = boxes->control();
  BoxView& first = ViewOf(*boxes, control.first);
  BoxView& second = ViewOf(*boxes, control.second);
  boxes->TakeFocus();
  ASSERT_EQ(QApplication::focusWidget(), &first);
  QTest::keyClick(&first, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &second);
  EXPECT_EQ(control.log, (std::vector<std::string>{"GotFocus", "Validate", "LostFocus"}));

  // Back into the first box, which now holds "bad": a click on the host's
  // own button validates it, and the cancel keeps the focus.
  QTest::keyClick(&second, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), &first);
  QTest::keyClicks(&first, "bad");
  EXPECT_EQ(control.first.Text(), "bad");
  control.log.clear();
  button->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), &first);
  EXPECT_EQ(control.log, (std::vector<std::string>{"Validate"}));

  control.first.setText("good");
  control.log.clear();
  button->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(control.log, (std::vector<std::string>{"Validate", "LostFocus", "ExitFocus"}));
}

TEST_F(QtFormTest, CodeThatMovesTheFocusMovesTheWindowsFocus) {
  auto* boxes = new ControlWidget<TwoBoxes>(&window, "Boxes");
  layout->addWidget(boxes);
  Show();
  boxes->TakeFocus();
  boxes->control().second.SetFocus();
  form.Sync();
  EXPECT_EQ(QApplication::focusWidget(), &ViewOf(*boxes, boxes->control().second));
}

TEST_F(QtFormTest, ConstituentsStandWhereTheirModelsSay) {
  auto* boxes = new ControlWidget<TwoBoxes>(&window, "Boxes");
  boxes->control().caption.setCaption("Amount due");
  form.Sync();
  const int dpi = boxes->logicalDpiX();
  BoxView& second = ViewOf(*boxes, boxes->control().second);
  EXPECT_EQ(second.geometry(), QRect(TwipsToPixels(1440, dpi), 0, TwipsToPixels(1440, dpi),
                                     TwipsToPixels(300, boxes->logicalDpiY())));
  const auto labels = boxes->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front()->text(), "Amount due");
  // Not in a layout, the control takes its designed size.
  EXPECT_EQ(boxes->size(), QSize(TwipsToPixels(2880, dpi), TwipsToPixels(1440, dpi)));
}

// The host's code changes a box, the label and the surface outside any
// person's action: one turn of the event loop later the widgets show it,
// and no timer of the form was running to find it.
TEST_F(QtFormTest, ACodeChangeReachesTheWidgetsOnTheNextTurn) {
  auto* boxes = new ControlWidget<TwoBoxes>(&window, "Boxes");
  layout->addWidget(boxes);
  Show();
  QCoreApplication::processEvents();
  for (QTimer* timer : form.findChildren<QTimer*>())
    EXPECT_FALSE(timer->isActive());

  boxes->control().first.setText("4711");
  boxes->control().caption.setCaption("Paid");
  boxes->control().first.setEnabled(false);
  BoxView& first = ViewOf(*boxes, boxes->control().first);
  EXPECT_NE(first.text(), "4711");  // not before the turn
  QCoreApplication::processEvents();
  EXPECT_EQ(first.text(), "4711");
  EXPECT_FALSE(first.isEnabled());
  EXPECT_EQ(boxes->findChildren<QLabel*>().front()->text(), "Paid");
  // Quiet again: nothing keeps syncing once the widgets have followed.
  for (QTimer* timer : form.findChildren<QTimer*>())
    EXPECT_FALSE(timer->isActive());
}

TEST_F(QtFormTest, AClickPutsTheCaretWhereThePersonClicked) {
  auto* boxes = new ControlWidget<TwoBoxes>(&window, "Boxes");
  layout->addWidget(boxes);
  boxes->control().first.setText("12345");
  int clicks = 0;
  boxes->control().first.events.Click = [&] { ++clicks; };
  Show();
  BoxView& first = ViewOf(*boxes, boxes->control().first);
  QTest::mouseClick(&first, Qt::LeftButton, {},
                    first.rect().center() + QPoint(first.width() / 2 - 2, 0));
  EXPECT_EQ(QApplication::focusWidget(), &first);
  EXPECT_EQ(boxes->control().first.SelStart(), 5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtFormTest, TheLayoutsSizeResizesTheControl) {
  auto* amount = new ControlWidget<entry::Feskadel>(&window, "Amount");
  int resizes = 0;
  amount->control().events.Resize = [&] { ++resizes; };
  layout->addWidget(amount);
  window.resize(500, 200);
  Show();
  EXPECT_GT(resizes, 0);
  EXPECT_EQ(amount->control().Surface().Width(),
            PixelsToTwips(amount->width(), amount->logicalDpiX()));
}

// A tab page that is not shown may be laid out at no size at all; that is
// no size for the control, which keeps its own until the page shows.
TEST_F(QtFormTest, AControlOnAHiddenTabPageKeepsItsSize) {
  auto* tabs = new QTabWidget(&window);
  layout->addWidget(tabs);
  tabs->addTab(new QLabel("first"), "First");
  auto* page = new QWidget(tabs);
  auto* pageLayout = new QFormLayout(page);
  auto* amount = new ControlWidget<entry::Feskadel>(page, "Amount");
  amount->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  pageLayout->addRow("Amount:", amount);
  tabs->addTab(page, "Second");
  window.resize(980, 640);
  Show();
  (void)window.grab();
  tabs->setCurrentIndex(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(amount->control().Surface().Width(), 1965);
  EXPECT_EQ(amount->width(), TwipsToPixels(1965, amount->logicalDpiX()));
}

TEST_F(QtFormTest, SavedPropertiesPlaceTheControlAgain) {
  auto* amount = new ControlWidget<entry::Feskadel>(&window, "Amount");
  amount->control().SetProperty("MaxLength", int32_t{6});
  amount->move(30, 45);
  host::PropertyBag saved = amount->Save();
  delete amount;
  EXPECT_EQ(form.Engine().SiteNamed("Amount"), nullptr);
  EXPECT_EQ(host::ToInt32(saved.ReadProperty("Left", int32_t{0})),
            PixelsToTwips(30, window.logicalDpiX()));
  auto* again = new ControlWidget<entry::Feskadel>(&window, saved, "Amount");
  EXPECT_EQ(again->control().TxtNumber().MaxLength(), 6);
}

TEST_F(QtFormTest, EveryWidgetOfAWindowSharesItsForm) {
  QWidget page(&window);
  auto* one = new ControlWidget<entry::Feskadel>(&page);
  auto* two = new ControlWidget<entry::Feskadel>(&window);
  EXPECT_EQ(one->Form(), &form);
  EXPECT_EQ(two->Form(), &form);
  EXPECT_NE(one->Name(), two->Name());
  QWidget other;
  auto* elsewhere = new ControlWidget<entry::Feskadel>(&other);
  EXPECT_NE(elsewhere->Form(), &form);
  EXPECT_EQ(elsewhere->Form(), QtForm::Find(&other));
}

}  // namespace
}  // namespace gridkit::qtwidgets
