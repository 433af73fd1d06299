// SPDX-License-Identifier: MIT
#include "gridkit/progress/mirvalo.h"

#include <cmath>
#include <string>

#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/error.h"
#include "gridkit/host/number/round_half_even.h"
#include "gridkit/host/text/number_text.h"

namespace gridkit::progress {

namespace {

// Raised by both setters when the new value would leave Value above Max.
[[noreturn]] void InvalidValue() {
  throw host::Error(kInvalidPropertyValue, "Invalid Property Value");
}

}  // namespace

// The label starts at 3000 by 300 and the bar shape at 15 by 300; Resize later sizes both to the
// control's surface.
Mirvalo::Mirvalo(host::ControlSite& site)
    : site_(site), lbl_(site.AddLabel("lbl")), sp_(site.AddShape("Sp")) {
  lbl_.Move(0, 0, 3000, 300);
  lbl_.setAlignment(2);  // the percentage stands centred
  sp_.setWidth(15);
  sp_.setHeight(300);
}

// Label width per count: a 3000-wide label with Max 200 gives 15 per count.
void Mirvalo::ComputeUnit() {
  if (max_ == 0) throw host::Error::Standard(host::err::kDivisionByZero);
  unit_ = static_cast<double>(lbl_.Width()) / max_;
}

// The bar stands at Value counts: full at Max, empty at 0.
void Mirvalo::ApplyGeometry() {
  // Value 50 at 15 per count gives 750; the bar is capped at the label's width, and a negative
  // Value still yields a positive width.
  const double width = std::fabs(host::RoundHalfEven(value_ * unit_));
  const double labelWidth = lbl_.Width();
  sp_.setWidth(static_cast<int32_t>(std::min(width, labelWidth)));
}

void Mirvalo::ShowPercentage() {
  if (max_ == 0) throw host::Error::Standard(host::err::kDivisionByZero);
  // Value 1 of Max 3 gives 33.33, shown as "33%"; 1 of 8 gives 12.5, which rounds to even as
  // "12%".
  const double percent = host::RoundHalfEven(static_cast<double>(value_) / max_ * 100);
  lbl_.setCaption(host::PlainNumberText(percent) + "%");
}

// Used for Value 0, so no division by Max is needed.
void Mirvalo::ShowNothingDone() {
  lbl_.setCaption("0%");
  sp_.setWidth(0);
}

void Mirvalo::setMax(int32_t max) {
  // A Max below the current Value is rejected before anything changes.
  if (max < value_) InvalidValue();
  max_ = max;
  // Stored and marked before ComputeUnit, so a Max of 0 is kept and marked even though ComputeUnit
  // then raises Division by zero.
  Properties().MarkChanged(site_, Property::Max);
  ComputeUnit();
  if (value_ == 0) {
    ShowNothingDone();
    return;
  }
  ApplyGeometry();
  ShowPercentage();
}

void Mirvalo::setValue(int32_t value) {
  // Only the upper bound is checked; a Value below zero is accepted.
  if (value > max_) InvalidValue();
  value_ = value;
  if (value != 0) {
    ApplyGeometry();
    ShowPercentage();
  } else {
    ShowNothingDone();
  }
  // Marked only after the display is updated, and not at all when that update raises.
  Properties().MarkChanged(site_, Property::Value);
}

void Mirvalo::setBackColor(uint32_t color) {
  backColor_ = color;
  lbl_.setBackColor(color);
  Properties().MarkChanged(site_, Property::BackColor);
}

// The fore colour serves as both the percentage text and the bar's back and fill.
void Mirvalo::setForeColor(uint32_t color) {
  foreColor_ = color;
  lbl_.setForeColor(color);
  sp_.setBackColor(color);
  sp_.setFillColor(color);
  Properties().MarkChanged(site_, Property::ForeColor);
}

void Mirvalo::setFont(const host::StdFont& font) {
  site_.Surface().setFont(font);
  lbl_.setFont(font);
  Properties().MarkChanged(site_, Property::Font);
}

void Mirvalo::setBorderStyle(Border style) {
  site_.Surface().setBorderStyle(static_cast<int16_t>(style));
  Properties().MarkChanged(site_, Property::BorderStyle);
}

void Mirvalo::setAppearance(App appearance) {
  site_.Surface().setAppearance(static_cast<int16_t>(appearance));
  Properties().MarkChanged(site_, Property::Appearance);
}

void Mirvalo::ShowColours() {
  lbl_.setForeColor(foreColor_);
  sp_.setBackColor(foreColor_);
  sp_.setFillColor(foreColor_);
  lbl_.setBackColor(backColor_);
}

// The label fills the control and the bar takes its height; with Max 0 it stops before ComputeUnit
// would raise.
void Mirvalo::Resize() {
  lbl_.setWidth(site_.Surface().Width());
  lbl_.setHeight(site_.Surface().Height());
  sp_.setHeight(lbl_.Height());
  if (max_ == 0) return;
  ComputeUnit();
  ApplyGeometry();
  ShowPercentage();
}

void Mirvalo::InitProperties() {
  max_ = 0;
  value_ = 0;
  backColor_ = host::kWindowBackgroundColor;
  foreColor_ = kBlue;
  lbl_.setCaption("0%");
  // The ambient font goes to the surface first, and the label then takes the surface's font.
  site_.Surface().setFont(site_.AmbientFont());
  lbl_.setFont(site_.Surface().Font());
  ShowColours();
}

}  // namespace gridkit::progress
