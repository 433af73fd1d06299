// SPDX-License-Identifier: MIT
#include "gridkit/entry/gorlunde/gorlunde.h"

#include <string>

#include "gridkit/entry/common/box_events.h"
#include "gridkit/entry/common/delete_guard.h"
#include "gridkit/entry/common/focus_entry.h"
#include "gridkit/entry/common/key_filter.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/text/blanks.h"
#include "gridkit/host/text/numeric_reading.h"

namespace gridkit::entry {

using host::RaiseEvent;

Gorlunde::Gorlunde(host::ControlSite& site)
    : site_(site), txtNumber_(site.AddTextBox("TxtNumber")) {
  txtNumber_.Move(30, 30, 1770, 330);
  WireTextBox();
}

void Gorlunde::WireTextBox() {
  host::TextBox::Events& box = txtNumber_.events;
  PassBoxEvents(box, events);
  box.KeyDown = [this](int16_t& keyCode, int16_t& shift) {
    RaiseEvent(events.KeyDown, keyCode, shift);
    GuardPointFromDelete(txtNumber_, keyCode);
  };
  box.KeyPress = [this](int16_t& keyAscii) {
    RaiseEvent(events.KeyPress, keyAscii);
    FilterTwoDecimalKey(txtNumber_, site_, keyAscii);
  };
  // The host's Change handler already reads the new value.
  box.Change = [this] {
    value_ = host::ReadNumber(txtNumber_.Text());
    RaiseEvent(events.Change);
  };
  box.GotFocus = [this] { EnterTwoDecimalBox(txtNumber_); };
  // A text without a point is completed to two decimals; one with a point is
  // left as it is, however many decimals it has.
  box.LostFocus = [this] {
    const std::string text = txtNumber_.Text();
    if (text.find('.') == std::string::npos) {
      txtNumber_.setText(std::string(host::TrimSpaces(text)) + ".00");
    }
  };
}

void Gorlunde::Initialize() {
  txtNumber_.setText(std::string(18, ' ') + ".00");
  txtNumber_.setFontSize(10);
  txtNumber_.setFontBold(true);
}

void Gorlunde::InitProperties() {
  value_ = 0;
}

void Gorlunde::Resize() {
  RaiseEvent(events.Resize);
  txtNumber_.setWidth(site_.Surface().Width());
  txtNumber_.setHeight(site_.Surface().Height());
}

}  // namespace gridkit::entry
