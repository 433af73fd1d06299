// SPDX-License-Identifier: MIT
#include "gridkit/entry/feskadel/feskadel.h"

#include "gridkit/entry/common/box_events.h"
#include "gridkit/entry/common/focus_entry.h"
#include "gridkit/entry/common/key_filter.h"
#include "gridkit/entry/common/delete_guard.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/text/numeric_reading.h"

namespace gridkit::entry {

using host::RaiseEvent;

Feskadel::Feskadel(host::ControlSite& site)
    : site_(site), txtNumber_(site.AddTextBox("TxtNumber")) {
  txtNumber_.Move(15, 15, 1950, 380);
  WireTextBox();
}

void Feskadel::WireTextBox() {
  host::TextBox::Events& box = txtNumber_.events;
  PassBoxEvents(box, events);
  box.DblClick = [this] { RaiseEvent(events.DblClick); };
  box.KeyDown = [this](int16_t& keyCode, int16_t& shift) {
    RaiseEvent(events.KeyDown, keyCode, shift);
    GuardPointFromDelete(txtNumber_, keyCode);
  };
  box.KeyPress = [this](int16_t& keyAscii) {
    RaiseEvent(events.KeyPress, keyAscii);
    FilterTwoDecimalKey(txtNumber_, site_, keyAscii);
  };
  // The host's Change handler still sees the value from before the change.
  box.Change = [this] {
    RaiseEvent(events.Change);
    value_ = host::ReadNumber(txtNumber_.Text());
  };
  box.GotFocus = [this] { EnterTwoDecimalBox(txtNumber_); };
}

void Feskadel::InitProperties() {
  value_ = 0;
}

void Feskadel::Resize() {
  RaiseEvent(events.Resize);
  txtNumber_.setWidth(site_.Surface().Width());
  txtNumber_.setHeight(site_.Surface().Height());
}

void Feskadel::Refresh() {
  txtNumber_.Refresh();
}

}  // namespace gridkit::entry
