// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "gridkit/host/printer/printer.h"

class QPrinter;
#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

/// The built-in PDF printer's device name: a CUPS queue name cannot hold a
/// space, so no queue of the machine can take it.
inline constexpr const char* kBuiltInPdfPrinterName = "gridkit PDF";
/// The short name a host may use for it while no queue is named so.
inline constexpr const char* kPdfPrinterAlias = "PDF";

/// A printer of the machine (a CUPS queue) or the built-in PDF printer, drawn
/// on through Qt PrintSupport.
///
/// Every document is first written as a PDF beside its destination: the PDF
/// printer's ".partial" file next to the chosen output file, renamed onto it
/// when the document ends; a machine printer's temporary file, handed to CUPS
/// when the document ends. So an abandoned document never reaches paper or
/// replaces an earlier file, and orientation can change between pages on
/// every printer. Needs a GuiSession (or the host's own Qt GUI application).
class GRIDKIT_PLATFORM_QT_EXPORT QtPrinter : public host::Printer {
 public:
  /// The machine's printer of this CUPS name (QPrinterInfo::printerName()).
  static std::unique_ptr<QtPrinter> System(const std::string& name);
  /// A printer the host lends, named so for the report: a QPrintDialog's
  /// chosen printer or a QPrintPreviewDialog's. It is drawn on in the page
  /// set-up it has (in the report's orientation), and sends or shows what
  /// was drawn itself; an abandoned document is left as far as it came.
  static std::unique_ptr<QtPrinter> OnDevice(QPrinter& device, const std::string& name);
  /// The built-in PDF printer, named kBuiltInPdfPrinterName.
  static std::unique_ptr<QtPrinter> Pdf();
  /// An open document is abandoned.
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  /// Whether this is the built-in PDF printer.
  bool IsPdf() const;
  ///@{
  /// The PDF printer's output file, taken when a document begins: a document
  /// already open keeps the file it began with. Without one, beginning a
  /// document raises a printer error.
  void setOutputFile(std::string path);
  const std::string& OutputFile() const;
  ///@}

  std::string DeviceName() const override;
  /// Any mode is kept, but lengths are always in characters.
  void setScaleMode(int16_t mode) override;
  void setFillStyle(int16_t style) override;
  void setFont(const host::StdFont& font) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  int16_t Orientation() const override;
  void setOrientation(int16_t orientation) override;
  void setCurrentX(double x) override;
  void setCurrentY(double y) override;
  void Print(std::string_view text) override;
  void Line(double x1, double y1, double x2, double y2) override;
  int32_t Page() const override;
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;

 private:
  struct State;
  explicit QtPrinter(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace gridkit::qt
