// SPDX-License-Identifier: MIT
#pragma once
// The text box's events that a decimal box passes on to the host as they
// come: Click, KeyUp, the three mouse events and Validate. The control's
// Events must have them with the box's signatures.

#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/control/text_box.h"

namespace gridkit::entry {

template <class Events>
void PassBoxEvents(host::TextBox::Events& box, Events& events) {
  using host::RaiseEvent;
  box.Click = [&events] { RaiseEvent(events.Click); };
  box.KeyUp = [&events](int16_t& keyCode, int16_t& shift) {
    RaiseEvent(events.KeyUp, keyCode, shift);
  };
  box.MouseDown = [&events](int16_t& button, int16_t& shift, float& x, float& y) {
    RaiseEvent(events.MouseDown, button, shift, x, y);
  };
  box.MouseMove = [&events](int16_t& button, int16_t& shift, float& x, float& y) {
    RaiseEvent(events.MouseMove, button, shift, x, y);
  };
  box.MouseUp = [&events](int16_t& button, int16_t& shift, float& x, float& y) {
    RaiseEvent(events.MouseUp, button, shift, x, y);
  };
  box.Validate = [&events](bool& cancel) { RaiseEvent(events.Validate, cancel); };
}

}  // namespace gridkit::entry
