// SPDX-License-Identifier: MIT
// Reaches one class or function of every library of the package and prints
// one line for each.
#include <gridkit/brisolet/caldrino.h>
#include <gridkit/caldrino/caldrino.h>
#include <gridkit/dunmoret/brisolet.h>
#include <gridkit/engine/form/form_engine.h>
#include <gridkit/engine/grid/memory_flex_grid.h>
#include <gridkit/engine/spreadsheet/in_process_spreadsheets.h>
#include <gridkit/entry/feskadel/feskadel.h>
#include <gridkit/entry/gennumber/gennumber.h>
#include <gridkit/entry/gorlunde/gorlunde.h>
#include <gridkit/entry/mcontrol/mcontrol.h>
#include <gridkit/entry/number/number.h>
#include <gridkit/export/excel_posting.h>
#include <gridkit/export/nastrelle/flex_grid_to_csv_posting.h>
#include <gridkit/export/ostravin/cls_ostravin.h>
#include <gridkit/host/regional/clock.h>
#include <gridkit/host/testing/headless_window.h>
#include <gridkit/host/testing/recording_printers.h>
#include <gridkit/host/testing/recording_screen.h>
#include <gridkit/host/testing/scripted_message_box.h>
#include <gridkit/host/text/numeric_reading.h>
#include <gridkit/lookup/class1.h>
#include <gridkit/platform/qt/system_clock.h>
#include <gridkit/platform/qtwidgets/qt_conversions.h>
#include <gridkit/platform/xlsx/xlsx_save.h>
#include <gridkit/progress/mirvalo.h>
#include <iostream>

// Builds one object from each library of the package and prints a fixed line per group, so a
// program linked against the installed package shows whether every library resolves.
int main() {
  using namespace gridkit;
  // Prints the number ReadNumber takes from the text "12.5".
  std::cout << "host " << host::ReadNumber("12.5") << "\n";
  host::ScriptedMessageBox boxes;
  engine::InProcessSpreadsheets spreadsheets({}, xlsx::SaveOnShow("unused.xlsx"));
  engine::FormEngine form(boxes);
  // Each control is placed on the form under a name. The form then reads a property back by that
  // name, as the "Amount" line shows.
  form.PlaceNew<entry::Feskadel>("Amount").setText("12.50");
  form.PlaceNew<entry::Gorlunde>("Second").setValue(3.25);
  form.PlaceNew<entry::Number>("Quantity");
  form.PlaceNew<entry::mcontrol>("Typed");
  form.PlaceNew<entry::GenNumber>("Split");
  form.PlaceNew<progress::Mirvalo>("Bar").setMax(10);
  std::cout << "entry " << host::ToText(form.GetProperty("Amount", "Text")) << "\n";

  sheet::ExcelPosting posting(spreadsheets.Factory(), boxes);
  csv::FlexGridToCsvPosting csvPosting(spreadsheets.Factory(), boxes);
  host::RecordingScreen screen;
  sheet::ClsOstravin fill(spreadsheets.Factory(), screen);
  // The count 3 here, and in "print 3" further down, is a fixed text, not a count the code makes.
  std::cout << "export 3\n";

  host::RecordingPrinters printers;
  // One fixed clock at serial 46000 is shared by all three print classes.
  host::FixedClock clock(46000);
  print::brisolet::Caldrino one(printers, boxes, clock);
  print::caldrino::Caldrino two(printers, boxes, clock);
  print::dunmoret::Brisolet three(printers, boxes, clock);
  std::cout << "print 3\n";

  host::HeadlessWindowToolkit toolkit(boxes);
  lookup::Lookup pick(toolkit);
  std::cout << "lookup\n";

  qt::SystemClock systemClock;
  // 1440 twips make one inch, so at 96 dots per inch this prints 96.
  std::cout << "platform " << qtwidgets::TwipsToPixels(1440, 96) << "\n";
  return 0;
}
