// SPDX-License-Identifier: MIT
#include "gridkit/host/testing/recording_printer.h"

#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

RecordingPrinter::RecordingPrinter(std::string deviceName, double portraitWidth,
                                   double portraitHeight)
    : deviceName_(std::move(deviceName)),
      portraitWidth_(portraitWidth),
      portraitHeight_(portraitHeight) {}

// Values outside 0 to 7 raise "Invalid property value" before anything is stored, so Calls lists
// only accepted settings.
void RecordingPrinter::setScaleMode(int16_t mode) {
  if (mode < 0 || mode > 7) throw Error::Standard(err::kInvalidPropertyValue);
  scaleMode_ = mode;
  calls_.push_back("ScaleMode " + std::to_string(mode));
}

void RecordingPrinter::setFillStyle(int16_t style) {
  // Checked like the scale mode; the style is only recorded in Calls, not kept.
  if (style < 0 || style > 7) throw Error::Standard(err::kInvalidPropertyValue);
  calls_.push_back("FillStyle " + std::to_string(style));
}

double RecordingPrinter::TextWidth(std::string_view text) const {
  // For a 12-point bold font each character is 12/10 x 1.1 = 1.32 wide, so a text of three
  // characters is 3.96 wide.
  const double character = font_.Size / 10 * (font_.Bold ? 1.1 : 1.0);
  return static_cast<double>(CharCount(text)) * character;
}

double RecordingPrinter::TextHeight(std::string_view /*text*/) const {
  return font_.Size / 8;
}

double RecordingPrinter::ScaleWidth() const {
  // Landscape changes the page's shape, not just which side is which: the default 96 x 60 page
  // becomes 120 wide and 48 high.
  return orientation_ == printer::kLandscape ? portraitHeight_ * 2 : portraitWidth_;
}

double RecordingPrinter::ScaleHeight() const {
  return orientation_ == printer::kLandscape ? portraitWidth_ / 2 : portraitHeight_;
}

void RecordingPrinter::setOrientation(int16_t orientation) {
  if (orientation != printer::kPortrait && orientation != printer::kLandscape) {
    throw Error::Standard(err::kInvalidPropertyValue);
  }
  orientation_ = orientation;
  calls_.push_back("Orientation " + std::to_string(orientation));
}

bool RecordingPrinter::DocumentOpen() const {
  return !documents_.empty() && documents_.back().state == DocumentState::Open;
}

// Opens a document when none is open (first drawing, or drawing after EndDoc or KillDoc) and
// resets the page number to 1. It then begins a page stamped with the current orientation if no
// page is begun.
PrintedPage& RecordingPrinter::DrawingPage() {
  if (!DocumentOpen()) {
    documents_.emplace_back();
    page_ = 1;
    pageBegun_ = false;
  }
  PrintedDocument& document = documents_.back();
  if (!pageBegun_) {
    document.pages.emplace_back();
    document.pages.back().orientation = orientation_;
    pageBegun_ = true;
  }
  return document.pages.back();
}

void RecordingPrinter::Print(std::string_view text) {
  PrintedPage& page = DrawingPage();
  // The current position is recorded, not advanced.
  page.texts.push_back(
      {currentX_, currentY_, std::string(text), font_.Name, font_.Size, font_.Bold});
}

void RecordingPrinter::Line(double x1, double y1, double x2, double y2) {
  DrawingPage().rules.push_back({x1, y1, x2, y2});
}

void RecordingPrinter::NewPage() {
  calls_.push_back("NewPage");
  // Asking for the drawing page first records the page being ended even when nothing was drawn on
  // it. On a fresh printer NewPage therefore opens a document with one empty page and moves Page
  // to 2.
  DrawingPage();
  pageBegun_ = false;
  ++page_;
}

void RecordingPrinter::EndDoc() {
  calls_.push_back("EndDoc");
  // The call is recorded even with no document open; nothing else changes then.
  if (!DocumentOpen()) return;
  documents_.back().state = DocumentState::Ended;
  page_ = 1;
  pageBegun_ = false;
}

void RecordingPrinter::KillDoc() {
  calls_.push_back("KillDoc");
  if (!DocumentOpen()) return;
  documents_.back().state = DocumentState::Killed;
  page_ = 1;
  pageBegun_ = false;
}

}  // namespace gridkit::host
