// SPDX-License-Identifier: MIT
#pragma once
// A recording printer: named, with a printable page in character units, and
// a record of every document, page, text and rule.
//
// Text metrics are fixed so that layouts can be worked out by hand: every
// character of an S-point font is S/10 units wide (bold: S/10 x 1.1), and a
// text is S/8 units high. At 8 points a character is 0.8 wide and a line 1
// high.

#include <string>
#include <vector>

#include "gridkit/host/printer/printer.h"
#include "gridkit/host_testing_export.h"

namespace gridkit::host {

/// A text drawn on a page.
struct GRIDKIT_HOST_TESTING_EXPORT PrintedText {
  ///@{
  /// Where the text's left end and top stand, in characters.
  double x = 0;
  double y = 0;
  ///@}
  /// The text.
  std::string text;
  ///@{
  /// The font it was drawn in.
  std::string fontName;
  double size = 0;
  bool bold = false;
  ///@}
};

/// A rule drawn on a page, from (x1, y1) to (x2, y2) in characters.
struct GRIDKIT_HOST_TESTING_EXPORT PrintedRule {
  ///@{
  /// An end of the rule.
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  ///@}
};

/// A page as drawn.
struct GRIDKIT_HOST_TESTING_EXPORT PrintedPage {
  /// 1 portrait, 2 landscape.
  int16_t orientation = printer::kPortrait;
  /// Its texts, in order.
  std::vector<PrintedText> texts;
  /// Its rules, in order.
  std::vector<PrintedRule> rules;
};

enum class DocumentState { Open, Ended, Killed };

/// A document: its pages and how it ended.
struct GRIDKIT_HOST_TESTING_EXPORT PrintedDocument {
  /// Open, ended or abandoned.
  DocumentState state = DocumentState::Open;
  /// Its pages.
  std::vector<PrintedPage> pages;
};

/// A printer that records what is drawn, page by page, for tests and the command line.
class GRIDKIT_HOST_TESTING_EXPORT RecordingPrinter : public Printer {
 public:
  /// The printable width and height in portrait, in characters.
  RecordingPrinter(std::string deviceName, double portraitWidth = 96, double portraitHeight = 60);

  std::string DeviceName() const override { return deviceName_; }
  void setScaleMode(int16_t mode) override;
  void setFillStyle(int16_t style) override;
  void setFont(const StdFont& font) override { font_ = font; }
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  int16_t Orientation() const override { return orientation_; }
  void setOrientation(int16_t orientation) override;
  void setCurrentX(double x) override { currentX_ = x; }
  void setCurrentY(double y) override { currentY_ = y; }
  void Print(std::string_view text) override;
  void Line(double x1, double y1, double x2, double y2) override;
  int32_t Page() const override { return page_; }
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;

  /// Every document begun, in order.
  const std::vector<PrintedDocument>& Documents() const { return documents_; }
  /// Every setting and document call in order: "ScaleMode 4", "FillStyle 5",
  /// "Orientation 2", "NewPage", "EndDoc", "KillDoc".
  const std::vector<std::string>& Calls() const { return calls_; }
  /// The scale mode last set.
  int16_t ScaleMode() const { return scaleMode_; }
  /// The font last set.
  const StdFont& Font() const { return font_; }

 private:
  PrintedPage& DrawingPage();
  bool DocumentOpen() const;

  std::string deviceName_;
  double portraitWidth_;
  double portraitHeight_;
  int16_t scaleMode_ = 1;
  int16_t orientation_ = printer::kPortrait;
  StdFont font_;
  double currentX_ = 0;
  double currentY_ = 0;
  int32_t page_ = 1;
  bool pageBegun_ = false;
  std::vector<PrintedDocument> documents_;
  std::vector<std::string> calls_;
};

}  // namespace gridkit::host
