// SPDX-License-Identifier: MIT
#include "gridkit/lookup/class1.h"

#include <algorithm>
#include <limits>

#include "cell_text.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::lookup {

namespace {

// The row counter is 16-bit: the row after this many records overflows it.
constexpr int32_t kMostRows = std::numeric_limits<int16_t>::max() - 1;

// Only the first character is upper-cased, and it is decoded as UTF-8 so that a first character of
// several bytes changes whole; the rest of the name is kept as it stands, so "código" becomes
// "Código". An empty name comes back unchanged.
std::string WithCapitalFirst(const std::string& name) {
  if (name.empty()) return name;
  size_t end = 0;
  const char32_t first = host::DecodeChar(name, end);
  return host::EncodeChar(host::UpperCase(first)) + name.substr(end);
}

// A column number the caller gave names a field of the record set.
void CheckColumns(const GenViewFillOptions& o, int32_t fields) {
  // Retfldno is widened from int16_t so that the list has one type. Only the upper bound is
  // checked, because 0 or below means "not given". With 5 fields, Setwidcol1 = 6 raises and 5
  // passes.
  for (const int32_t column : {int32_t{o.Retfldno}, o.Retfldno2, o.Retfldno3, o.Setwidcol1,
                               o.Setwidcol2, o.Settextno1, o.Settextno2}) {
    if (column > fields) throw host::Error::Standard(host::err::kSubscriptOutOfRange);
  }
}

}  // namespace

Lookup::Lookup(host::WindowToolkit& toolkit) : toolkit_(toolkit) {}

frmdll& Lookup::Dialog() {
  // The dialog is made once and then kept. It holds retstr_ by reference, so a pick or a cancel
  // writes straight into this lookup's answer.
  if (!dialog_) dialog_ = std::make_unique<frmdll>(toolkit_, retstr_);
  return *dialog_;
}

std::string Lookup::genviewfill(host::RecordSet& vrst, const GenViewFillOptions& options) {
  const host::Fields& fields = vrst.Fields();
  const int32_t count = fields.Count();
  // The columns are checked before the dialog or its window is touched, so a bad column number
  // raises while nothing has yet changed.
  CheckColumns(options, count);

  frmdll& dialog = Dialog();
  host::FlexGrid& grid = dialog.genview();  // loads the window when needed
  host::DialogWindow& window = dialog.Window();

  // Retfldno is 1-based and the dialog's answer column is 0-based, so Retfldno 3 gives retcol 2. A
  // value of 0 or below falls back to the first column.
  int16_t retcol = options.Retfldno >= 1 ? static_cast<int16_t>(options.Retfldno - 1) : 0;
  if (options.Gridwidth > 0) {
    window.setWidth(options.Gridwidth);
    window.setConstituentWidth("genview", options.Gridwidth - 30);
  }
  if (options.Gridleft > 0) window.setLeft(options.Gridleft);

  grid.Clear();
  grid.setCols(count);
  // Column 0 starts at 900 twips. With four fields or fewer it is widened to 1500 and column 1
  // gets 3000; otherwise column 1 gets 1500.
  grid.setColWidth(0, 900);
  if (count <= 4) {
    grid.setColWidth(1, 3000);
    grid.setColWidth(0, 1500);
  } else {
    grid.setColWidth(1, 1500);
  }
  grid.setColAlignment(1, 1);
  grid.setTextMatrix(0, 0, WithCapitalFirst(fields(0).Name()));
  grid.setTextMatrix(0, 1, WithCapitalFirst(fields(1).Name()));
  for (int32_t c = 2; c < count; ++c) {
    grid.setTextMatrix(0, c, WithCapitalFirst(fields(c).Name()));
    // Each defined character gives 240 twips, held between 800 and 1150. A size of 4 gives 960, 2
    // gives 480 and becomes 800, and 10 gives 2400 and becomes 1150. The product is taken in 64
    // bits so that a large size cannot overflow before the clamp.
    const int64_t width = int64_t{fields(c).DefinedSize()} * 240;
    grid.setColWidth(c, static_cast<int32_t>(std::clamp<int64_t>(width, 800, 1150)));
  }
  // The caller's widths come after the computed ones so that they win. The 1-based column is made
  // 0-based.
  if (options.Setwidcol1 > 0) grid.setColWidth(options.Setwidcol1 - 1, options.Sizwidcol1);
  if (options.Setwidcol2 > 0) grid.setColWidth(options.Setwidcol2 - 1, options.Sizwidcol2);

  // With no records the grid keeps only its header row. The dialog is not shown, retstr_ is left
  // as it was, and "0" comes back.
  if (vrst.RecordCount() < 1) {
    if (options.Msgreq == "Y") {
      toolkit_.Messages().Show("No Information to View", host::MsgButtons::OKOnly,
                               host::MsgIcon::Critical, "Help - Error");
    }
    return "0";
  }

  const CellTexts texts(toolkit_.Regional());
  std::vector<int32_t> types(static_cast<size_t>(count));
  for (int32_t c = 0; c < count; ++c)
    types[static_cast<size_t>(c)] = fields(c).Type();
  vrst.MoveFirst();
  // Row 0 holds the headers, so record r fills grid row r, and the grid grows by one row per
  // record. The check raises before a row past kMostRows is added.
  for (int32_t r = 1; !vrst.IsEOF(); ++r) {
    if (r > kMostRows) throw host::Error::Standard(host::err::kOverflow);
    grid.setRows(r + 1);
    for (int32_t c = 0; c < count; ++c)
      grid.setTextMatrix(r, c, texts.Of(fields(c).Value(), types[static_cast<size_t>(c)]));
    vrst.MoveNext();
  }

  // The cell alignment applies to the current cell, so each data row's first column is made
  // current in turn to set it.
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    grid.setRow(r);
    grid.setCol(0);
    grid.setCellAlignment(1);
  }
  if (grid.Rows() > 1) grid.setRow(1);

  // These settings reach the dialog through tags. The window's tag and the grid's tag hold 1-based
  // columns, from which Pick subtracts 1. The label tags are stored 0-based and are read by
  // ShowInformationLines.
  if (options.Retfldno2 > 0) window.setTag(std::to_string(options.Retfldno2));
  if (options.Retfldno3 > 0) window.setConstituentTag("genview", std::to_string(options.Retfldno3));
  if (options.Settextno1 > 0) dialog.lbstext().setTag(std::to_string(options.Settextno1 - 1));
  if (options.Settextno2 > 0) dialog.lbstext2().setTag(std::to_string(options.Settextno2 - 1));

  std::string caption = options.frmcap;
  // retcode returns only once the modal window is unloaded; by then retstr_ holds the pick or "0".
  dialog.retcode(retcol, caption);
  return retstr_;
}

namespace {
// The process's lookup: kept for the life of the process and never
// destroyed, so that no window outlives the toolkit it was shown in at exit.
Lookup*& ProcessLookup() {
  // The pointer is set once by UseToolkit and is never deleted.
  static Lookup* lookup = nullptr;
  return lookup;
}
}  // namespace

bool Class1::UseToolkit(host::WindowToolkit& toolkit) {
  Lookup*& lookup = ProcessLookup();
  // A later toolkit is refused rather than replacing the lookup, so the dialog stays in the
  // toolkit it was made in.
  if (lookup) return false;
  lookup = new Lookup(toolkit);
  return true;
}

Lookup* Class1::Process() {
  return ProcessLookup();
}

std::string Class1::genviewfill(host::RecordSet& vrst, const GenViewFillOptions& options) {
  Lookup* lookup = ProcessLookup();
  // This path is taken when genviewfill is called before any UseToolkit.
  if (!lookup) {
    throw host::Error(host::err::kObjectNotSet,
                      "No window toolkit for the lookup: call Class1::UseToolkit first");
  }
  return lookup->genviewfill(vrst, options);
}

}  // namespace gridkit::lookup
