// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/in_process_worksheet.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "gridkit/engine/spreadsheet/displayed_text.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::engine {

namespace {

// The longest text a cell accepts, counted in characters by CharCount; longer text makes the
// assignment fail with "Unable to set".
constexpr size_t kMaxCellCharacters = 32767;

// Builds an application-defined error such as "Unable to set the Size property of the Font class"
// from the two names; it always throws.
[[noreturn]] void UnableToSet(std::string_view property, std::string_view object) {
  throw Error(err::kApplicationDefined, "Unable to set the " + std::string(property) +
                                            " property of the " + std::string(object) + " class");
}

// Accepts the named xl constants plus the listed raw codes; any other code makes
// SetHorizontalAlignment throw before any style changes.
bool IsHorizontalCode(int32_t code) {
  switch (code) {
    case xl::kGeneral:
    case xl::kLeft:
    case xl::kCenter:
    case xl::kRight:
    case 5:      // fill
    case -4130:  // justify
    case 7:      // centre across selection
    case -4117:  // distributed
      return true;
    default:
      return false;
  }
}

// The vertical set shares justify and distributed with the horizontal one, but fill, left, right
// and centre across selection are refused here.
bool IsVerticalCode(int32_t code) {
  switch (code) {
    case xl::kTop:
    case xl::kCenter:
    case xl::kBottom:
    case -4130:  // justify
    case -4117:  // distributed
      return true;
    default:
      return false;
  }
}

}  // namespace

// rows_ is built from context_, not context; this works because context_ is declared before rows_,
// and context.styles must not be null because it is dereferenced here.
InProcessWorksheet::InProcessWorksheet(std::string name, SheetContext context,
                                       std::function<void()> onSelect)
    : name_(std::move(name)),
      context_(context),
      onSelect_(std::move(onSelect)),
      rows_(*context_.styles, context_.spill) {}

void InProcessWorksheet::Select() {
  // Logged whether or not a callback was given; onSelect_ is empty when the sheet was made without
  // one.
  if (context_.log->Enabled()) context_.log->Add("Sheets(" + name_ + ").Select");
  if (onSelect_) onSelect_();
}

template <class Apply>
void InProcessWorksheet::ForEachCell(const CellArea& area, Apply&& apply) {
  // Both bounds are inclusive and the walk is row by row; each cell is reached through At, which
  // hands back a writable StoredCell.
  for (int32_t r = area.firstRow; r <= area.lastRow; ++r) {
    for (int32_t c = area.firstCol; c <= area.lastCol; ++c)
      apply(r, At(r, c));
  }
}

void InProcessWorksheet::ChangeStyle(const CellArea& area, StyleProperty property, double number,
                                     std::string_view text) {
  StyleTable& styles = *context_.styles;
  // A whole-column area changes the column style table and the stored cells of those columns,
  // instead of visiting every row the area spans.
  if (area.wholeColumns) {
    // Grows the table with id 0, the same id ColumnStyleId reports for a column never styled, so
    // that lastCol can be indexed.
    if (columnStyles_.size() < static_cast<size_t>(area.lastCol)) {
      columnStyles_.resize(static_cast<size_t>(area.lastCol), 0);
    }
    for (int32_t c = area.firstCol; c <= area.lastCol; ++c) {
      auto& id = columnStyles_[static_cast<size_t>(c) - 1];
      // The id is replaced by the one With returns for the old id plus this change, so bold and
      // then italic on a column add up.
      id = styles.With(id, property, number, text);
    }
    // The cells that exist; the others take the column style when they come
    // into being.
    rows_.RestyleColumns(area.firstCol, area.lastCol, property, number, text);
    return;
  }
  // For an ordinary area, each cell gets its own style swapped the same way.
  ForEachCell(area, [&](int32_t, StoredCell& cell) {
    cell.style = styles.With(cell.style, property, number, text);
  });
}

void InProcessWorksheet::Log(const CellArea& area, std::string_view what) {
  if (context_.log->Enabled()) context_.log->Add(ReferenceText(area) + "." + std::string(what));
}

void InProcessWorksheet::StoreInput(int32_t row, StoredCell& cell, const TypedInput& input,
                                    std::string_view text) {
  // Kind, value and implied format are all skipped, so typing into a covered cell has no effect.
  if (cell.Merge() == MergeRole::Covered) return;  // a merged range holds only its top-left cell
  // A text is appended to the row block's text store and the cell keeps its offset and length; any
  // other kind keeps its number in the cell itself.
  cell.setKind(input.kind);
  if (input.kind == CellKind::Text) {
    rows_.SetText(row, cell, text);
  } else {
    cell.setNumber(input.number);
  }
  // An implied format, such as the date format that comes with a typed date, is applied only while
  // the cell's format is still "General", so a format set earlier stays.
  if (!input.impliedFormat.empty() && context_.styles->Get(cell.style).numberFormat == "General") {
    cell.style =
        context_.styles->With(cell.style, StyleProperty::NumberFormat, 0, input.impliedFormat);
  }
}

void InProcessWorksheet::StoreTypedText(const CellArea& area, std::string_view text,
                                        std::string_view property) {
  // Logged before anything is checked, so a rejected assignment still appears in the log.
  if (Logging()) Log(area, std::string(property) + " = " + std::string(text));
  if (area.wholeColumns) UnableToSet(property, "Range");
  // The byte size is checked first because it costs nothing; CharCount runs only when the bytes
  // exceed the limit, since UTF-8 text never has more characters than bytes.
  if (text.size() > kMaxCellCharacters && CharCount(text) > kMaxCellCharacters) {
    UnableToSet(property, "Range");
  }
  // Interpreted once; every cell of the area gets the same kind, number and implied format.
  const TypedInput input = InterpretTypedInput(text, *context_.regional);
  ForEachCell(area, [&](int32_t r, StoredCell& cell) { StoreInput(r, cell, input, text); });
  // Only numbers and dates widen columns; text, Boolean and empty input leave widths as they are.
  if (input.kind == CellKind::Number || input.kind == CellKind::Date) WidenForEntry(area);
}

void InProcessWorksheet::WidenForEntry(const CellArea& area) {
  for (int32_t c = area.firstCol; c <= area.lastCol; ++c) {
    const auto index = static_cast<size_t>(c) - 1;
    // A column with a width from AutoFit keeps it, and entry does not change it.
    if (index < columnWidths_.size() && columnWidths_[index]) continue;  // set: kept
    // Only the area's first row is measured, because every cell of the area was just given the
    // same input.
    const CellView cell = Cell(area.firstRow, c);
    // A covered cell, or a cell in a merge spanning several columns, does not widen its column.
    if (cell.coveredByMerge || InWideMerge(area.firstRow, c)) continue;
    const double needed = EntryWidth(cell);
    // EntryWidth gives 0 when the standard width shows the value, so no width is recorded for it.
    if (needed <= kStandardColumnWidth) continue;
    if (enteredWidths_.size() <= index) enteredWidths_.resize(index + 1);
    // Keeps the largest width needed so far: typing 1234567.89 and then 5 into the same column
    // keeps the first value's width.
    enteredWidths_[index] = std::max(enteredWidths_[index].value_or(0), needed);
  }
}

double InProcessWorksheet::EntryWidth(const CellView& cell) {
  // The slot count is a power of two, so the slot chosen below always lies between 0 and 4095.
  constexpr size_t kMemoSlots = 4096;
  if (entryWidths_.empty()) entryWidths_.resize(kMemoSlots);
  const auto bits = std::bit_cast<uint64_t>(cell.number);
  EntryWidthMemo& memo =
      entryWidths_[(bits * 0x9e3779b97f4a7c15ULL ^ cell.styleId) >> 52 & (kMemoSlots - 1)];
  // A number or a date is its bits; any other kind is measured afresh.
  const bool memoable = cell.kind == CellKind::Number || cell.kind == CellKind::Date;
  // A hit needs the same bits, style id and kind; on a miss the slot is overwritten once the width
  // is computed.
  if (memoable && memo.bits == bits && memo.style == cell.styleId && memo.kind == cell.kind) {
    return memo.needed;
  }

  // Seven characters of a number fit the standard width in any font at the
  // default size; measuring them all would slow every export.
  const auto fitsUnmeasured = [&](size_t length) {
    // A number shown in at most seven characters, at size 11 or less and not bold, needs 0.
    return cell.kind == CellKind::Number && length <= 7 && cell.style->fontSize <= 11 &&
           !cell.style->bold;
  };
  double needed = 0;
  // When GroupedTextLength gives a length and either the value fits unmeasured or fonts are only
  // estimated, the width follows from that length without building the displayed text.
  if (const auto length = GroupedTextLength(cell.kind, cell.number, cell.style->numberFormat);
      length && (fitsUnmeasured(*length) || !Measuring())) {
    // Amounts and counts need not be printed to be measured by their length.
    if (!fitsUnmeasured(*length)) {
      // Thirty-two slots chosen by length modulo 32; a slot is recomputed when its style or length
      // differs from the cell's.
      GroupedWidthMemo& grouped = groupedWidths_[*length % groupedWidths_.size()];
      if (grouped.style != cell.styleId || grouped.length != *length) {
        grouped = {cell.styleId, *length,
                   FittedColumnWidth(EstimatedWidth(*length, *cell.style), DigitPixels())};
      }
      needed = grouped.needed;
    }
  } else {
    // Otherwise the text is built as it would be displayed and measured; its byte size decides
    // whether it fits unmeasured.
    const std::string shown = DisplayedText(cell.kind, cell.number, cell.text,
                                            cell.style->numberFormat, *context_.regional);
    if (!fitsUnmeasured(shown.size())) {
      needed = FittedColumnWidth(TextWidth(shown, *cell.style), DigitPixels());
    }
  }
  // Only numbers and dates are cached, because their bits identify the value; other kinds would
  // need their text as the key.
  if (memoable) memo = {bits, cell.styleId, cell.kind, needed};
  return needed;
}

void InProcessWorksheet::SetFormulaR1C1(const CellArea& area, std::string_view text) {
  // Takes exactly the same path as a text assigned to Value.
  StoreTypedText(area, text, "FormulaR1C1");
}

void InProcessWorksheet::SetValue(const CellArea& area, const Variant& value) {
  // A text is interpreted as typed input, so a string that reads as a number or date is stored as
  // one.
  if (value.IsText()) {
    StoreTypedText(area, value.As<std::string>(), "Value");
    return;
  }
  // Objects are refused before anything is logged or stored.
  if (value.IsObject()) throw Error::Standard(err::kTypeMismatch);
  // Null logs as "Null"; any other value logs through ToText.
  if (Logging()) Log(area, "Value = " + (value.IsNull() ? std::string("Null") : value.ToText()));
  if (area.wholeColumns) UnableToSet("Value", "Range");
  TypedInput input;
  // Empty and Null both clear the cell to the Empty kind.
  if (value.IsEmpty() || value.IsNull()) {
    input.kind = CellKind::Empty;
  } else if (value.IsBool()) {
    input.kind = CellKind::Boolean;
    // True is stored as 1 and False as 0.
    input.number = value.As<bool>() ? 1 : 0;
  } else if (value.IsDate()) {
    input.kind = CellKind::Date;
    input.number = value.As<Date>().serial;
    // The second argument is true only when the serial has a fractional part: 45000.5 passes true,
    // 45000 passes false.
    input.impliedFormat =
        ShortDateFormat(*context_.regional, input.number != std::floor(input.number));
  } else {
    input.kind = CellKind::Number;
    input.number = value.ToDouble();
  }
  // The text argument is empty; StoreInput reads it only for the Text kind, which never reaches
  // this call.
  ForEachCell(area, [&](int32_t r, StoredCell& cell) { StoreInput(r, cell, input, {}); });
}

void InProcessWorksheet::SetNumberFormat(const CellArea& area, std::string_view format) {
  if (Logging()) Log(area, "NumberFormat = " + std::string(format));
  // An empty format is stored as "General", so implied formats can apply to the cell again.
  ChangeStyle(area, StyleProperty::NumberFormat, 0, format.empty() ? "General" : format);
}

void InProcessWorksheet::SetFontBold(const CellArea& area, bool bold) {
  if (Logging()) Log(area, bold ? "Font.Bold = True" : "Font.Bold = False");
  ChangeStyle(area, StyleProperty::Bold, bold ? 1 : 0);
}

void InProcessWorksheet::SetFontItalic(const CellArea& area, bool italic) {
  if (Logging()) Log(area, italic ? "Font.Italic = True" : "Font.Italic = False");
  ChangeStyle(area, StyleProperty::Italic, italic ? 1 : 0);
}

void InProcessWorksheet::SetFontSize(const CellArea& area, double points) {
  if (Logging()) Log(area, "Font.Size = " + PlainNumberText(points));
  // The negated test also refuses NaN; 1 and 409 themselves are accepted.
  if (!(points >= 1 && points <= 409)) UnableToSet("Size", "Font");
  ChangeStyle(area, StyleProperty::FontSize, points);
}

void InProcessWorksheet::SetFontName(const CellArea& area, std::string_view name) {
  if (Logging()) Log(area, "Font.Name = " + std::string(name));
  // Only an empty name is refused; no other name is checked.
  if (name.empty()) UnableToSet("Name", "Font");
  ChangeStyle(area, StyleProperty::FontName, 0, name);
}

void InProcessWorksheet::SetFontColor(const CellArea& area, uint32_t oleColor) {
  if (Logging()) Log(area, "Font.Color = " + std::to_string(oleColor));
  ChangeStyle(area, StyleProperty::FontColor, oleColor);
}

void InProcessWorksheet::SetHorizontalAlignment(const CellArea& area, int32_t code) {
  if (Logging()) Log(area, "HorizontalAlignment = " + std::to_string(code));
  // Checked after logging, so a refused code still appears in the log.
  if (!IsHorizontalCode(code)) UnableToSet("HorizontalAlignment", "Range");
  ChangeStyle(area, StyleProperty::HorizontalAlignment, code);
}

void InProcessWorksheet::SetVerticalAlignment(const CellArea& area, int32_t code) {
  if (Logging()) Log(area, "VerticalAlignment = " + std::to_string(code));
  if (!IsVerticalCode(code)) UnableToSet("VerticalAlignment", "Range");
  ChangeStyle(area, StyleProperty::VerticalAlignment, code);
}

// Each cell knows whether it belongs to a merged range, so the check costs
// the cells of the area, whatever the number of merges made before.
bool InProcessWorksheet::HasMergedCells(const CellArea& area) const {
  // A whole-column area cannot be walked cell by cell, so the list of merges is searched for one
  // that overlaps.
  if (area.wholeColumns) {
    for (const CellArea& merge : merges_) {
      if (merge.Overlaps(area)) return true;
    }
    return false;
  }
  for (int32_t r = area.firstRow; r <= area.lastRow; ++r) {
    for (int32_t c = area.firstCol; c <= area.lastCol; ++c) {
      // Find does not create cells; a cell that was never stored counts as unmerged.
      const StoredCell* cell = rows_.Find(r, c);
      if (cell && cell->Merge() != MergeRole::None) return true;
    }
  }
  return false;
}

void InProcessWorksheet::Merge(const CellArea& requested) {
  if (Logging()) Log(requested, "Merge");
  if (requested.wholeColumns) {
    // Refused after logging, so the attempt still appears in the log.
    throw Error(err::kApplicationDefined, "Merge of whole columns is not supported");
  }
  // Nothing is stored for a single cell and merges_ does not change.
  if (requested.IsSingleCell()) return;  // nothing to merge

  // A merge that meets merged ranges takes them in, as the spreadsheet does.
  // Only then are the earlier merges searched for the ones it meets.
  CellArea area = requested;
  // Repeats until a pass absorbs nothing, because the grown area can meet a merge it missed
  // earlier: merging C1:D2 with merges B4:C5 then D2:D4 first absorbs D2:D4 to give C1:D4, which
  // meets B4:C5 only on the next pass, ending at B1:D5.
  for (bool grown = HasMergedCells(area); grown;) {
    grown = false;
    for (auto it = merges_.begin(); it != merges_.end();) {
      if (!it->Overlaps(area)) {
        ++it;
        continue;
      }
      area.firstRow = std::min(area.firstRow, it->firstRow);
      area.firstCol = std::min(area.firstCol, it->firstCol);
      area.lastRow = std::max(area.lastRow, it->lastRow);
      area.lastCol = std::max(area.lastCol, it->lastCol);
      // The absorbed range's cells lose their roles before the combined area assigns new ones.
      for (int32_t r = it->firstRow; r <= it->lastRow; ++r) {
        for (int32_t c = it->firstCol; c <= it->lastCol; ++c)
          At(r, c).setMerge(MergeRole::None);
      }
      it = merges_.erase(it);
      grown = true;
    }
  }
  for (int32_t r = area.firstRow; r <= area.lastRow; ++r) {
    for (int32_t c = area.firstCol; c <= area.lastCol; ++c) {
      StoredCell& cell = At(r, c);
      // The top-left cell becomes the anchor and keeps its value; every other cell becomes covered
      // and is emptied, so its value is lost.
      if (r == area.firstRow && c == area.firstCol) {
        cell.setMerge(MergeRole::Anchor);
        continue;
      }
      cell.setMerge(MergeRole::Covered);
      cell.setKind(CellKind::Empty);
    }
  }
  // The absorbed ranges were erased above, so a single entry now stands for the combined area.
  merges_.push_back(area);
}

double InProcessWorksheet::TextWidth(std::string_view text, const CellStyle& font) const {
  // Measures with the given function when there is one and it is not empty; otherwise the width is
  // estimated from the text.
  if (Measuring()) return (*context_.measure)(text, font);
  return EstimatedTextWidth(text, font);
}

// Widths count in the widest digit of the workbook's default font.
double InProcessWorksheet::DigitPixels() const {
  // Computed on the first call and cached in the mutable digitPixels_: the widest of the digits 0
  // to 9 in style 0.
  if (!digitPixels_) {
    double digit = 0;
    for (char d = '0'; d <= '9'; ++d)
      digit = std::max(digit, TextWidth(std::string_view(&d, 1), context_.styles->Get(0)));
    digitPixels_ = digit;
  }
  return *digitPixels_;
}

bool InProcessWorksheet::InWideMerge(int32_t row, int32_t col) const {
  return std::any_of(merges_.begin(), merges_.end(), [&](const CellArea& merge) {
    // Only a merge spanning more than one column counts; a merge inside one column, such as A1:A3,
    // does not.
    return merge.firstCol != merge.lastCol && merge.Contains(row, col);
  });
}

void InProcessWorksheet::AutoFit(const CellArea& area) {
  if (Logging()) Log(area, "EntireColumn.AutoFit");
  // Makes columnWidths_ long enough to index lastCol, with the new entries unset.
  if (columnWidths_.size() < static_cast<size_t>(area.lastCol)) {
    columnWidths_.resize(static_cast<size_t>(area.lastCol));
  }
  const double digit = DigitPixels();

  // Row by row, so that each block of rows is read once for all the columns.
  std::vector<double> widest(static_cast<size_t>(area.lastCol - area.firstCol) + 1, 0.0);
  // Every row of the sheet is read, but only up to its stored length, since cells beyond it are
  // empty.
  for (int32_t r = 1; r <= LastRow(); ++r) {
    const int32_t last = std::min(area.lastCol, RowLength(r));
    for (int32_t c = area.firstCol; c <= last; ++c) {
      const CellView cell = Cell(r, c);
      // A text spread over a merge across columns is not fitted to one.
      if (cell.kind == CellKind::Empty || cell.coveredByMerge || InWideMerge(r, c)) continue;
      const std::string shown = DisplayedText(cell.kind, cell.number, cell.text,
                                              cell.style->numberFormat, *context_.regional);
      // Widest text width so far for this column, indexed from the area's first column.
      double& width = widest[static_cast<size_t>(c - area.firstCol)];
      width = std::max(width, TextWidth(shown, *cell.style));
    }
  }
  for (int32_t c = area.firstCol; c <= area.lastCol; ++c) {
    // An empty column keeps the standard width.
    const double width = widest[static_cast<size_t>(c - area.firstCol)];
    // A column with nothing shown leaves its entry in columnWidths_ as it was.
    if (width == 0) continue;
    // Stored as a width counted in digits, through FittedColumnWidth with the widest-digit width.
    columnWidths_[static_cast<size_t>(c) - 1] = FittedColumnWidth(width, digit);
  }
}

CellView InProcessWorksheet::Cell(int32_t row, int32_t col) const {
  CellView view;
  const StoredCell* stored = rows_.Find(row, col);
  if (stored == nullptr) {
    // A cell never stored is Empty and takes its column's style, the same style it would get when
    // created.
    view.styleId = ColumnStyleId(col);
  } else {
    view.kind = stored->Kind();
    view.styleId = stored->style;
    view.coveredByMerge = stored->Merge() == MergeRole::Covered;
    if (view.kind == CellKind::Text) {
      // The view points into the row block's text store.
      view.text = rows_.TextOf(row, *stored);
    } else if (view.kind != CellKind::Empty) {
      view.number = stored->Number();
    }
  }
  // Set in both cases, so a reader can use style without checking for null.
  view.style = &context_.styles->Get(view.styleId);
  return view;
}

int32_t InProcessWorksheet::RowLength(int32_t row) const {
  return rows_.RowLength(row);
}

uint32_t InProcessWorksheet::ColumnStyleId(int32_t col) const {
  // A column out of range or never styled reports id 0.
  if (col < 1 || static_cast<size_t>(col) > columnStyles_.size()) return 0;
  return columnStyles_[static_cast<size_t>(col) - 1];
}

const CellStyle& InProcessWorksheet::ColumnStyle(int32_t col) const {
  return context_.styles->Get(ColumnStyleId(col));
}

std::optional<double> InProcessWorksheet::ColumnWidth(int32_t col) const {
  if (col < 1) return std::nullopt;
  const auto index = static_cast<size_t>(col) - 1;
  // A width from AutoFit wins; otherwise the width recorded on entry, which may itself be empty.
  if (index < columnWidths_.size() && columnWidths_[index]) return columnWidths_[index];
  if (index < enteredWidths_.size()) return enteredWidths_[index];
  return std::nullopt;
}

}  // namespace gridkit::engine
