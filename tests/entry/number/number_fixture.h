#pragma once
// A Number on a headless form with a plain box after it, and the host's
// record of the control's key events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/entry/number/number.h"
#include "gridkit/host/control/headless_form.h"
#include "gridkit/host/message/message_box_model.h"

namespace gridkit::entry::test {

class NumberFixture : public ::testing::Test {
 protected:
  NumberFixture() : number(form.PlaceNew<Number>("Number1")), next(form.PlaceTextBox("NextBox")) {
    number.events.KeyPress = [this](int16_t& code) {
      events.push_back("KeyPress " + std::to_string(code));
    };
    number.events.KeyDown = [this](int16_t& code, int16_t&) {
      events.push_back("KeyDown " + std::to_string(code));
    };
    number.events.KeyUp = [this](int16_t& code, int16_t&) {
      events.push_back("KeyUp " + std::to_string(code));
    };
  }

  // MaxLength 8, DecimalPlace 2: the field of the walk through a visit.
  void Field(int32_t maxLength, int16_t places) {
    number.setMaxLength(maxLength);
    number.setDecimalPlace(places);
  }

  host::HeadlessSite& Site() { return *form.SiteNamed("Number1"); }
  host::TextBoxModel& Box() { return *Site().TextBoxNamed("NumText"); }

  host::MessageBoxModel messages;
  host::HeadlessForm form{messages};
  Number& number;
  host::TextBoxModel& next;
  std::vector<std::string> events;
};

}  // namespace gridkit::entry::test
