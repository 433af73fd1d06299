#pragma once
// An mcontrol on a headless form with a plain box after it, and the host's
// record of its KeyPress events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/host/control/headless_form.h"
#include "gridkit/host/message/message_box_model.h"

namespace gridkit::entry::test {

class McontrolFixture : public ::testing::Test {
 protected:
  McontrolFixture()
      : box(form.PlaceNew<mcontrol>("mcontrol1")), next(form.PlaceTextBox("NextBox")) {
    box.events.KeyPress = [this](int16_t& code) {
      events.push_back("KeyPress " + std::to_string(code));
    };
  }

  host::HeadlessSite& Site() { return *form.SiteNamed("mcontrol1"); }
  host::TextBoxModel& Text1() { return *Site().TextBoxNamed("Text1"); }

  host::MessageBoxModel messages;
  host::HeadlessForm form{messages};
  mcontrol& box;
  host::TextBoxModel& next;
  std::vector<std::string> events;
};

}  // namespace gridkit::entry::test
