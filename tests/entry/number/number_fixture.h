// SPDX-License-Identifier: MIT
#pragma once
// A Number on a headless form with a plain box after it, and the host's
// record of the control's key events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/entry/number/number.h"
#include "gridkit/host/testing/scripted_message_box.h"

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

  engine::FormSite& Site() { return *form.SiteNamed("Number1"); }
  engine::FormTextBox& Box() { return *Site().TextBoxNamed("NumText"); }

  host::ScriptedMessageBox messages;
  engine::FormEngine form{messages};
  Number& number;
  engine::FormTextBox& next;
  std::vector<std::string> events;
};

}  // namespace gridkit::entry::test
