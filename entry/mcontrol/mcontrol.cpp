// SPDX-License-Identifier: MIT
#include "gridkit/entry/mcontrol/mcontrol.h"

#include "gridkit/entry/mcontrol/zeros.h"
#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/control/raise_event.h"

namespace gridkit::entry {

using host::RaiseEvent;

// Text1 is pinned at the surface's top-left corner here, and Resize later stretches it over the
// whole surface; the handlers are wired last.
mcontrol::mcontrol(host::ControlSite& site) : site_(site), text1_(site.AddTextBox("Text1")) {
  text1_.setLeft(0);
  text1_.setTop(0);
  WireTextBox();
}

// Text1's keys pass through keyc1 before the host sees them, while keys that reach the surface
// itself are forwarded unfiltered.
void mcontrol::WireTextBox() {
  host::TextBox::Events& box = text1_.events;
  // A Float box takes its length limit, and an empty one shows its blank
  // decimals, on entry.
  box.GotFocus = [this] {
    // maxLength_ reaches Text1 only on entry to a Float box, so a new MaxLength takes effect at
    // the next focus; other types are held back only by keyc1's room check.
    if (numberType_ != numtype::Float) return;
    text1_.setMaxLength(maxLength_);
    // With dec 2 an empty box becomes ".00"; with dec 0 it shows "." alone.
    if (text1_.Text().empty()) text1_.setText("." + Zeros(dec_));
  };
  // Delete is filtered as a typed "."; Insert drops the selection.
  box.KeyDown = [this](int16_t& keyCode, int16_t& /*shift*/) {
    if (keyCode == host::key::kDelete) {
      // A local copy is handed to keyc1, so only its returned code, with Empty read as 0, replaces
      // the KeyCode.
      int16_t key = host::key::kDelete;
      keyCode = host::ToInt16(keyc1(key));
    } else if (keyCode == host::key::kInsert) {
      // With no selection, the next typed character is inserted rather than replacing selected
      // text.
      text1_.setSelLength(0);
    }
  };
  // The host sees the filtered code, 0 included, and may change it further.
  box.KeyPress = [this](int16_t& keyAscii) {
    // The order matters: the host's handler receives the already filtered code, so anything it
    // writes wins over keyc1's result.
    keyAscii = host::ToInt16(keyc1(keyAscii));
    RaiseEvent(events.KeyPress, keyAscii);
  };
  site_.Surface().events.KeyPress = [this](int16_t& keyAscii) {
    RaiseEvent(events.KeyPress, keyAscii);
  };
}

void mcontrol::Resize() {
  text1_.setWidth(site_.Surface().Width());
  text1_.setHeight(site_.Surface().Height());
}

// BackColor, ForeColor, Enabled, BackStyle and BorderStyle only store the value and mark it
// changed; Text1 is left untouched.
void mcontrol::setBackColor(uint32_t color) {
  backColor_ = color;
  Properties().MarkChanged(site_, Property::BackColor);
}

void mcontrol::setForeColor(uint32_t color) {
  foreColor_ = color;
  Properties().MarkChanged(site_, Property::ForeColor);
}

void mcontrol::setEnabled(bool enabled) {
  enabled_ = enabled;
  Properties().MarkChanged(site_, Property::Enabled);
}

void mcontrol::setBackStyle(int16_t style) {
  backStyle_ = style;
  Properties().MarkChanged(site_, Property::BackStyle);
}

void mcontrol::setBorderStyle(int16_t style) {
  borderStyle_ = style;
  Properties().MarkChanged(site_, Property::BorderStyle);
}

// keyc1 reads dec back through the container's wrapper, while GotFocus uses dec_ directly.
void mcontrol::setdec(int16_t places) {
  dec_ = places;
  Properties().MarkChanged(site_, Property::dec);
}

void mcontrol::setnumber_type(numtype type) {
  numberType_ = type;
  Properties().MarkChanged(site_, Property::number_type);
  if (type == numtype::Float) site_.MsgBox(" maxlength,dec");
  // The type overrides any Alignment set earlier: setting Number after Alignment 2 gives 0, and
  // setting Float gives 1.
  const bool left =
      type == numtype::Number || type == numtype::Alphabetic || type == numtype::AlphaNumeric;
  text1_.setAlignment(left ? 0 : 1);
}

void mcontrol::setMaxLength(int32_t length) {
  maxLength_ = length;
  Properties().MarkChanged(site_, Property::MaxLength);
}

// Written straight into Text1, so keyc1 never sees this text.
void mcontrol::settext(const std::string& text) {
  text1_.setText(text);
  Properties().MarkChanged(site_, Property::text);
}

void mcontrol::setAlignment(int16_t alignment) {
  text1_.setAlignment(alignment);
  Properties().MarkChanged(site_, Property::Alignment);
}

void mcontrol::setlostmode(lostt mode) {
  lostmode_ = mode;
  Properties().MarkChanged(site_, Property::lostmode);
}

void mcontrol::setFont(const host::StdFont& font) {
  text1_.setFont(font);
  Properties().MarkChanged(site_, Property::Font);
}

}  // namespace gridkit::entry
