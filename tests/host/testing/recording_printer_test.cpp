// SPDX-License-Identifier: MIT
// The recording printer: its fixed metrics, and documents that begin with
// the first drawing and end, or are abandoned, as a real printer's do.

#include "gridkit/host/testing/recording_printer.h"

#include <gtest/gtest.h>

#include "gridkit/host/testing/recording_printers.h"
#include "support/error_of.h"

namespace gridkit::host {
namespace {

using test_support::ErrorOf;

// At size 8 each character measures 0.8 wide and 1.0 high. Bold at size 10 measures 1.1 a
// character.
TEST(RecordingPrinterTest, MeasuresByFontSizeAndWeight) {
  RecordingPrinter printer("Office");
  StdFont font;
  font.Size = 8;
  printer.setFont(font);
  EXPECT_DOUBLE_EQ(printer.TextWidth("W"), 0.8);
  // "Größe" has five characters but more bytes, and 5 × 0.8 = 4.0 shows that width counts
  // characters.
  EXPECT_DOUBLE_EQ(printer.TextWidth("Größe"), 4.0) << "characters, not bytes";
  EXPECT_DOUBLE_EQ(printer.TextHeight("W"), 1.0);
  font.Bold = true;
  font.Size = 10;
  printer.setFont(font);
  EXPECT_DOUBLE_EQ(printer.TextWidth("ab"), 2.2);
}

TEST(RecordingPrinterTest, LandscapeTurnsThePrintableArea) {
  // For this printer, landscape gives a scale of 120 by 48. An orientation value of 3 raises error
  // 380.
  RecordingPrinter printer("Office", 96, 60);
  printer.setOrientation(printer::kLandscape);
  EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 120);
  EXPECT_DOUBLE_EQ(printer.ScaleHeight(), 48);
  EXPECT_EQ(ErrorOf([&] { printer.setOrientation(3); }), 380);
}

// A NewPage and EndDoc with nothing drawn still make a one-page document. In the second document,
// the NewPage just before EndDoc adds no blank third page.
TEST(RecordingPrinterTest, TheDocumentBeginsWithTheFirstDrawingAndEndsWithoutABlankPage) {
  RecordingPrinter printer("Office");
  printer.NewPage();
  printer.EndDoc();
  ASSERT_EQ(printer.Documents().size(), 1u);
  EXPECT_EQ(printer.Documents()[0].pages.size(), 1u) << "a page ended empty is still a page";

  // CurrentX and CurrentY place the next Print, and the recorded text keeps x = 3.
  printer.setCurrentX(3);
  printer.setCurrentY(4);
  printer.Print("one");
  EXPECT_EQ(printer.Page(), 1);
  printer.NewPage();
  EXPECT_EQ(printer.Page(), 2);
  printer.Line(1, 2, 3, 2);
  printer.NewPage();
  printer.EndDoc();
  ASSERT_EQ(printer.Documents().size(), 2u);
  const PrintedDocument& document = printer.Documents()[1];
  EXPECT_EQ(document.state, DocumentState::Ended);
  ASSERT_EQ(document.pages.size(), 2u);
  EXPECT_EQ(document.pages[0].texts[0].text, "one");
  EXPECT_DOUBLE_EQ(document.pages[0].texts[0].x, 3);
  EXPECT_EQ(document.pages[1].rules.size(), 1u);
}

// KillDoc does nothing when no document is open or after EndDoc. Only the document that
// Print("dropped") opened becomes Killed, and the page count returns to 1 afterwards.
TEST(RecordingPrinterTest, KillDocAbandonsOnlyAnOpenDocument) {
  RecordingPrinter printer("Office");
  printer.KillDoc();
  EXPECT_TRUE(printer.Documents().empty());
  printer.Print("kept");
  printer.EndDoc();
  printer.KillDoc();
  EXPECT_EQ(printer.Documents()[0].state, DocumentState::Ended);
  printer.Print("dropped");
  printer.KillDoc();
  EXPECT_EQ(printer.Documents()[1].state, DocumentState::Killed);
  EXPECT_EQ(printer.Page(), 1);
}

// Current raises 91 before any printer is added. Item is zero-based, so Item(1) is "B" and Item(2)
// raises 9. SetCurrent keeps the same object, checked by address.
TEST(RecordingPrintersTest, KeepsOrderAndTheCurrentPrinter) {
  RecordingPrinters printers;
  EXPECT_EQ(ErrorOf([&] { printers.Current(); }), 91);
  Printer& first = printers.Add(std::make_unique<RecordingPrinter>("A"));
  printers.Add(std::make_unique<RecordingPrinter>("B"));
  EXPECT_EQ(printers.Item(1).DeviceName(), "B");
  EXPECT_EQ(ErrorOf([&] { printers.Item(2); }), 9);
  printers.SetCurrent(first);
  EXPECT_EQ(&printers.Current(), &first);
}

}  // namespace
}  // namespace gridkit::host
