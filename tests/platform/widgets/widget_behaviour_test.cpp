// SPDX-License-Identifier: MIT
// The control widgets as a Qt program uses them: typed keys through
// signals with by-reference arguments, Qt's notifications after the value
// followed the text, errors as a signal, design mode, and the saved state
// as a QVariantMap.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTest>
#include <tuple>
#include <vector>

#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/widgets/feskadel.h"
#include "gridkit/widgets/mcontrol.h"
#include "gridkit/widgets/mirvalo.h"
#include "gridkit/widgets/number.h"

namespace gridkit::widgets {
namespace {

class WidgetBehaviourTest : public ::testing::Test {
 protected:
  // The form is built from window and messages, so both members must stay declared above form or
  // it would get objects not yet constructed. The layout is installed here because Add calls
  // window.layout() and assumes one exists.
  WidgetBehaviourTest() : form(&window, messages) { new QHBoxLayout(&window); }

  template <class Widget>
  Widget* Add(const Placement& placement = {}) {
    // Parented to window, so Qt deletes each added widget with the fixture's window. The placement
    // defaults to empty.
    auto* widget = new Widget(&window, placement);
    window.layout()->addWidget(widget);
    return widget;
  }
  void Show() {
    window.show();
    window.activateWindow();
    // Keys from QTest reach only the focused widget of an active window, so each test that types
    // calls Show first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  static void Type(qtwidgets::ControlHostWidget& widget, const char* keys) {
    // TakeFocus may hand focus to an inner editor, so the keys go to whatever QApplication reports
    // as focused, not to the host widget itself.
    widget.TakeFocus();
    QTest::keyClicks(QApplication::focusWidget(), keys);
  }

  host::ScriptedMessageBox messages;
  QWidget window;
  qtwidgets::QtForm form;
};

TEST_F(WidgetBehaviourTest, AKeyPressSlotThatClearsTheKeyDiscardsIt) {
  auto* filtered = Add<Feskadel>();
  auto* plain = Add<Feskadel>();
  std::vector<short> seen;
  QObject::connect(filtered, &Feskadel::KeyPress, [&](short& keyAscii) {
    seen.push_back(keyAscii);
    // Writing zero through the reference is what drops the key. Typing "152" here must end like
    // typing "12" into the plain control.
    if (keyAscii == '5') keyAscii = 0;
  });
  Show();
  Type(*filtered, "152");
  Type(*plain, "12");
  // The slot still sees every key, the dropped '5' included.
  EXPECT_EQ(seen, (std::vector<short>{'1', '5', '2'}));
  EXPECT_EQ(filtered->Text(), plain->Text());
  EXPECT_EQ(filtered->Value(), 12.0);
}

TEST_F(WidgetBehaviourTest, ValueChangedComesOncePerValueAfterTheValueFollowedTheText) {
  auto* amount = Add<Feskadel>();
  // Each notice: the value it carries, and what the control holds then.
  std::vector<std::tuple<double, double, QString>> notices;
  QObject::connect(amount, &Feskadel::valueChanged, [&](double value) {
    // The control's own value and text are read inside the slot to prove both were updated before
    // the signal fired.
    notices.emplace_back(value, amount->control().Value(), amount->Text());
  });
  int texts = 0;
  QObject::connect(amount, &Feskadel::textChanged, [&] { ++texts; });
  Show();
  Type(*amount, "12.5");
  // Four keys give three notices. After "12." the value is still 12, so the '.' sends none. The
  // text is shown with two decimals each time.
  const std::vector<std::tuple<double, double, QString>> typed = {
      {1.0, 1.0, "1.00"}, {12.0, 12.0, "12.00"}, {12.5, 12.5, "12.50"}};
  EXPECT_EQ(notices, typed);
  // textChanged may fire more often than valueChanged, for example on the '.', so only a lower
  // bound is checked.
  EXPECT_GE(texts, 3);
  // A set from code tells at once, not on the next turn of the loop.
  notices.clear();
  amount->setText("7");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(std::get<0>(notices[0]), 7.0);
  // "7.00" parses to the same 7, so no second notice follows.
  amount->setText("7.00");
  EXPECT_EQ(notices.size(), 1u);
}

TEST_F(WidgetBehaviourTest, AnErrorOfTheControlIsASignalAndChangesNothingElse) {
  auto* bar = Add<Mirvalo>();
  std::vector<int> errors;
  QObject::connect(bar, &ControlWidgetBase::errorRaised,
                   [&](int number, const QString&) { errors.push_back(number); });
  bar->setMax(10);
  bar->setValue(4);
  // 20 is above the max of 10, so the control refuses it: one error, and the value stays 4.
  bar->setValue(20);
  EXPECT_EQ(errors, std::vector<int>{progress::kInvalidPropertyValue});
  EXPECT_EQ(bar->Value(), 4);
  // Through the meta-object, as QUiLoader and Designer set it, alike.
  bar->setProperty("Value", 30);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(bar->Value(), 4);
  // A 16-bit property shows as an int; beyond 16 bits it overflows.
  auto* box = Add<mcontrol>();
  QObject::connect(box, &ControlWidgetBase::errorRaised,
                   [&](int number, const QString&) { errors.push_back(number); });
  box->setDec(2);
  // 40000 is above 32767, the largest signed 16-bit value, so the setter raises an overflow and
  // dec keeps 2.
  box->setDec(40000);
  EXPECT_EQ(errors.back(), host::err::kOverflow);
  EXPECT_EQ(box->dec(), 2);
}

TEST_F(WidgetBehaviourTest, ADesignedFormRefusesWhatTheControlRefusesAtDesignTime) {
  struct Case {
    bool designing;
    bool userMode;
    std::vector<int> errors;
    bool textTaken;
  };
  // One case runs in user mode and must take the text with no errors. The designing case must
  // report the listed error and keep its text.
  const Case cases[] = {{false, true, {}, true}, {true, false, {394}, false}};
  for (const Case& c : cases) {
    // Each case gets its own window and form, so its Placement decides the mode from a clean
    // start.
    QWidget window;
    qtwidgets::QtForm form(&window, messages);
    auto* number = new Number(&window, Placement{.designing = c.designing});
    std::vector<int> errors;
    QObject::connect(number, &ControlWidgetBase::errorRaised,
                     [&](int n, const QString&) { errors.push_back(n); });
    // Captured first, so a refused set can be checked as leaving the previous text.
    const QString before = number->Text();
    number->setText("1");
    EXPECT_EQ(number->userMode(), c.userMode);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(number->Text(), c.textTaken ? "1" : before);
  }
}

TEST_F(WidgetBehaviourTest, SavedPropertiesLoadIntoAnotherWidgetAlike) {
  auto* first = Add<Feskadel>();
  first->setMaxLength(8);
  first->setText("12.5");
  first->setBackColor(QColor(255, 0, 0));
  first->setFontBold(true);
  const QVariantMap saved = first->saveProperties();
  EXPECT_EQ(saved.value("MaxLength"), QVariant(8));
  // The colour is saved as an unsigned integer with red in the lowest byte, as the expected value
  // for pure red shows.
  EXPECT_EQ(saved.value("BackColor"), QVariant(uint{0x0000FF}));
  auto* second = Add<Feskadel>();
  second->loadProperties(saved);
  // Round trip: the second widget must save exactly the map it loaded.
  EXPECT_EQ(second->saveProperties(), saved);
  EXPECT_EQ(second->Value(), 12.5);
  EXPECT_EQ(second->BackColor(), QColor(255, 0, 0));
}

TEST_F(WidgetBehaviourTest, TheBagEventsCarryAMapThatASlotMayChange) {
  auto* amount = Add<Feskadel>();
  QStringList written;
  QObject::connect(amount, &Feskadel::WriteProperties,
                   [&](QVariantMap& bag) { written = bag.keys(); });
  QObject::connect(amount, &Feskadel::ReadProperties,
                   [](QVariantMap& bag) { bag.insert("MaxLength", 3); });
  amount->saveProperties();
  // The event comes before the control writes: the bag is still empty.
  EXPECT_TRUE(written.isEmpty());
  amount->loadProperties({{"Text", "1.5"}});
  EXPECT_EQ(amount->MaxLength(), 3);
  EXPECT_EQ(amount->Text(), "1.5");
}

TEST_F(WidgetBehaviourTest, AMethodThroughTheWidgetIsTheControlsOwn) {
  auto* viaWidget = Add<mcontrol>();
  auto* twin = Add<mcontrol>();
  for (auto* box : {viaWidget, twin})
    box->setNumber_type(2);
  for (short key : {short{'a'}, short{'1'}, short{'.'}}) {
    short given = key;
    short direct = key;
    // keyc1 takes the key by reference and may rewrite it, so both the returned code and the key
    // afterwards are compared.
    const QVariant code = viaWidget->keyc1(given);
    const host::PropertyValue expected = twin->control().keyc1(direct);
    EXPECT_EQ(PropertyValueOf(code), expected) << key;
    EXPECT_EQ(given, direct) << key;
  }
  // And by name, as a late-bound Qt caller calls it.
  EXPECT_TRUE(QMetaObject::invokeMethod(viaWidget, "Refresh"));
}

TEST_F(WidgetBehaviourTest, AWidgetWithoutAParentIsAWindowOfItsOwn) {
  // Qt Designer makes a widget without a parent first.
  Feskadel alone;
  alone.setText("3");
  EXPECT_EQ(alone.Value(), 3.0);
  // With no parent, the form's window is the widget itself.
  EXPECT_EQ(alone.Form()->Window(), &alone);
}

TEST_F(WidgetBehaviourTest, TheDesignedSizeIsTheSizeHintAndALayoutMayWidenIt) {
  auto* box = Add<mcontrol>();
  const int dpi = box->logicalDpiX();
  EXPECT_EQ(box->sizeHint(), QSize(qtwidgets::TwipsToPixels(1215, dpi),
                                   qtwidgets::TwipsToPixels(285, box->logicalDpiY())));
  // GrowFlag in the horizontal policy lets a layout stretch the box wider than its hint.
  EXPECT_NE(box->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag, 0);
}

}  // namespace
}  // namespace gridkit::widgets
