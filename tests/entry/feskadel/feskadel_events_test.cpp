// SPDX-License-Identifier: MIT
// The events Feskadel raises to the host besides the keys: life cycle,
// pass-through of the box's mouse events, and Validate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feskadel_fixture.h"
#include "gridkit/host/error.h"
#include "support/error_of.h"

namespace gridkit::entry::test {
namespace {

using Log = std::vector<std::string>;

// Adds a helper that records the control's life-cycle events from the moment it is placed.
class FeskadelEventsTest : public FeskadelFixture {
 protected:
  // Writes down the life-cycle events of a control placed on the form.
  std::function<void(Feskadel&)> Recording(Log& log) {
    // The returned callback is handed to PlaceNew or PlaceSaved, so the handlers are attached
    // before the control raises its first event. log is captured by reference and must outlive the
    // placed control's use of it.
    return [&log](Feskadel& f) {
      f.events.ReadProperties = [&log](host::PropertyBag&) { log.push_back("ReadProperties"); };
      f.events.Change = [&log] { log.push_back("Change"); };
      f.events.Resize = [&log] { log.push_back("Resize"); };
    };
  }
};

// A fresh control raises Resize only, with no ReadProperties and no Change, and its Value starts
// at 0.
TEST_F(FeskadelEventsTest, NewInstanceRaisesOnlyResize) {
  Log log;
  Feskadel& placed = form.PlaceNew<Feskadel>("Feskadel2", Recording(log));
  EXPECT_EQ(log, Log{"Resize"});
  EXPECT_DOUBLE_EQ(placed.Value(), 0);
}

// Loading a bag that holds Text "7" raises ReadProperties first, then Change when the text is set,
// and Resize last.
TEST_F(FeskadelEventsTest, LoadingRaisesReadPropertiesBeforeItSetsTheText) {
  Log log;
  host::PropertyBag bag;
  bag.WriteProperty("Text", std::string("7"), std::string());
  form.PlaceSaved<Feskadel>("Feskadel2", bag, Recording(log));
  EXPECT_EQ(log, (Log{"ReadProperties", "Change", "Resize"}));
}

// Mouse events delivered to the inner text box reach the host with their button, shift, x and y
// unchanged. x and y are cut to int for the log, so 30.0 logs as 30.
TEST_F(FeskadelEventsTest, MouseEventsPassThroughWithTheirArguments) {
  auto& txt = static_cast<engine::FormTextBox&>(box.TxtNumber());
  Log log;
  auto note = [&log](const std::string& name) {
    return [&log, name](int16_t& button, int16_t& shift, float& x, float& y) {
      log.push_back(name + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                    std::to_string(static_cast<int>(x)) + " " +
                    std::to_string(static_cast<int>(y)));
    };
  };
  box.events.MouseDown = note("MouseDown");
  box.events.MouseMove = note("MouseMove");
  box.events.MouseUp = note("MouseUp");
  box.events.Click = [&log] { log.push_back("Click"); };
  box.events.DblClick = [&log] { log.push_back("DblClick"); };
  using Action = engine::FormTextBox::MouseAction;
  txt.DeliverMouse(Action::Down, 1, 0, 30, 45);
  txt.DeliverMouse(Action::Move, 1, 1, 31, 46);
  txt.DeliverMouse(Action::Up, 1, 2, 32, 47);
  txt.DeliverClick();
  txt.DeliverDblClick();
  EXPECT_EQ(log, (Log{"MouseDown 1 0 30 45", "MouseMove 1 1 31 46", "MouseUp 1 2 32 47", "Click",
                      "DblClick"}));
}

// While Validate sets cancel, Tab leaves the focus on the inner box. Once the handler stops
// cancelling, the focus moves on to Text1.
TEST_F(FeskadelEventsTest, HostsValidateCancelKeepsTheFocus) {
  box.events.Validate = [](bool& cancel) { cancel = true; };
  Focus();
  form.Tab();
  EXPECT_EQ(form.Focused(), &box.TxtNumber());
  box.events.Validate = [](bool&) {};
  form.Tab();
  EXPECT_EQ(form.Focused(), form.TextBoxNamed("Text1"));
}

}  // namespace
}  // namespace gridkit::entry::test

namespace gridkit::entry::test {
namespace {

// The method name is matched without regard to case ("refresh"), returns Empty and repaints once.
// One argument fails with kWrongArgumentCount, and an unknown method such as Clear fails with
// kNotSupported.
TEST_F(FeskadelFixture, RefreshIsAMethodByName) {
  auto& txtNumber = static_cast<engine::FormTextBox&>(box.TxtNumber());
  std::vector<host::PropertyValue> none;
  EXPECT_TRUE(SameValue(form.CallMethod("Feskadel1", "refresh", none), host::Empty{}));
  EXPECT_EQ(txtNumber.RefreshCount(), 1);
  std::vector<host::PropertyValue> one{int32_t{1}};
  EXPECT_EQ(test_support::ErrorOf([&] { form.CallMethod("Feskadel1", "Refresh", one); }),
            host::err::kWrongArgumentCount);
  EXPECT_EQ(test_support::ErrorOf([&] { form.CallMethod("Feskadel1", "Clear", none); }),
            host::err::kNotSupported);
}

}  // namespace
}  // namespace gridkit::entry::test
