// SPDX-License-Identifier: MIT
#pragma once
// An mcontrol on a headless form with a plain box after it, and the host's
// record of its KeyPress events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/host/testing/scripted_message_box.h"

namespace gridkit::entry::test {

class McontrolFixture : public ::testing::Test {
 protected:
  McontrolFixture()
      : box(form.PlaceNew<mcontrol>("mcontrol1")), next(form.PlaceTextBox("NextBox")) {
    box.events.KeyPress = [this](int16_t& code) {
      events.push_back("KeyPress " + std::to_string(code));
    };
  }

  engine::FormSite& Site() { return *form.SiteNamed("mcontrol1"); }
  engine::FormTextBox& Text1() { return *Site().TextBoxNamed("Text1"); }

  host::ScriptedMessageBox messages;
  engine::FormEngine form{messages};
  mcontrol& box;
  engine::FormTextBox& next;
  std::vector<std::string> events;
};

}  // namespace gridkit::entry::test
