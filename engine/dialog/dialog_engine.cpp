// SPDX-License-Identifier: MIT
#include "gridkit/engine/dialog/dialog_engine.h"

#include <algorithm>

#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/message/run_time_error.h"

namespace gridkit::engine {

DialogEngine::DialogEngine(WindowDesign design, MessageBox& messages)
    : design_(std::move(design)), messages_(messages) {
  // Runs before any load, so an unloaded window reports the design's caption and size.
  ResetToDesign();
}

DialogEngine::~DialogEngine() = default;

// Each load starts from the design again: caption, left, width and height are copied from it, and
// tag, KeyPreview and WindowState go back to empty, false and 0.
void DialogEngine::ResetToDesign() {
  caption_ = design_.caption;
  left_ = design_.left;
  width_ = design_.width;
  height_ = design_.height;
  tag_.clear();
  keyPreview_ = false;
  windowState_ = 0;
}

// Setting a member of an unloaded window loads it first, as using one of
// its constituents does.
void DialogEngine::setCaption(const std::string& caption) {
  // Load comes before the assignment because a first load runs ResetToDesign, which would
  // overwrite a value stored earlier.
  Load();
  caption_ = caption;
  Follow();
}
void DialogEngine::setLeft(int32_t left) {
  Load();
  left_ = left;
  Follow();
}
void DialogEngine::setWidth(int32_t width) {
  Load();
  width_ = width;
  Follow();
}
void DialogEngine::setHeight(int32_t height) {
  Load();
  height_ = height;
  Follow();
}
void DialogEngine::setTag(const std::string& tag) {
  Load();
  tag_ = tag;
}
void DialogEngine::setKeyPreview(bool preview) {
  Load();
  keyPreview_ = preview;
}
void DialogEngine::setWindowState(int16_t state) {
  // The range 0 to 2 is checked before Load, so a rejected value neither loads the window nor
  // changes its state.
  if (state < 0 || state > 2) throw Error::Standard(err::kInvalidPropertyValue);
  Load();
  windowState_ = state;
}

void DialogEngine::Load() {
  // Loading twice is a no-op, so every member can call Load freely.
  if (loaded_) return;
  ResetToDesign();
  for (const ConstituentDesign& design : design_.constituents) {
    auto c = std::make_unique<Constituent>();
    c->design = design;
    switch (design.kind) {
      case ConstituentKind::TextBox: {
        c->box = std::make_unique<FormTextBox>();
        FormTextBox& box = *c->box;
        box.Move(design.left, design.top, design.width, design.height);
        if (design.font) box.setFont(*design.font);
        // The box is owned by this constituent, so the raw pointer captured here lives as long as
        // the callback that holds it. A focus request is ignored when the constituent already has
        // the focus.
        Constituent* self = c.get();
        box.focusRequest = [this, self] {
          if (Focused() != self) MoveFocus(self);
        };
        break;
      }
      case ConstituentKind::Label: {
        c->label = std::make_unique<FormLabel>();
        FormLabel& label = *c->label;
        if (design.font) label.setFont(*design.font);
        label.Move(design.left, design.top, design.width, design.height);
        label.setAutoSize(design.autoSize);
        label.setCaption(design.caption);
        break;
      }
      case ConstituentKind::FlexGrid:
        c->grid = NewFlexGrid(design);
        // A grid's width is kept on the constituent, where ConstituentWidth and
        // setConstituentWidth read and write it.
        c->width = design.width;
        break;
    }
    constituents_.push_back(std::move(c));
  }
  // loaded_ is set before AfterLoad and the Load event, so a handler that touches a property or
  // constituent returns early from Load instead of loading again.
  loaded_ = true;
  AfterLoad();
  RaiseEvent(events.Load);
  Follow();
}

std::unique_ptr<FlexGrid> DialogEngine::NewFlexGrid(const ConstituentDesign& design) {
  auto grid = std::make_unique<MemoryFlexGrid>(design.fixedRows + 1, 2, design.fixedRows);
  if (design.font) grid->setFont(*design.font);
  return grid;
}

void DialogEngine::ShowModal() {
  // A second ShowModal during a modal show is an invalid call.
  if (showing_) throw Error::Standard(err::kInvalidCall);
  Load();
  showing_ = true;
  // The guard clears showing_ on every exit from here, including an exception out of RunModal.
  struct Hide {
    DialogEngine& window;
    ~Hide() { window.showing_ = false; }
  } hide{*this};
  // The focus starts on the first constituent that takes it.
  for (const auto& c : constituents_) {
    if (TakesFocus(*c)) {
      // Focus goes through AsThePerson, so errors from GotFocus are shown and not thrown to the
      // caller.
      AsThePerson([&] { MoveFocus(c.get()); });
      break;
    }
  }
  // A Load, GotFocus or Activate handler may unload the window, so loaded_ is checked again before
  // Activate and before the modal run starts.
  if (loaded_) AsThePerson([&] { RaiseEvent(events.Activate); });
  if (loaded_) RunModal();
}

void DialogEngine::Unload() {
  if (!loaded_) return;
  int16_t cancel = 0;
  // A QueryUnload handler that sets cancel to nonzero keeps the window loaded.
  RaiseEvent(events.QueryUnload, cancel, UnloadMode::Code);
  if (cancel == 0) DoUnload();
}

void DialogEngine::CloseCommand() {
  // Same as Unload but with the close-command mode, and run as the person, so handler errors are
  // shown and leaving constituents are freed afterwards.
  AsThePerson([&] {
    if (!loaded_) return;
    int16_t cancel = 0;
    RaiseEvent(events.QueryUnload, cancel, UnloadMode::CloseCommand);
    if (cancel == 0) DoUnload();
  });
}

void DialogEngine::DoUnload() {
  if (!loaded_) return;
  // The snapshot is taken before BeforeUnload and before the constituents go, so it still holds
  // their text and cells.
  if (keepUnloadSnapshot_) lastUnloaded_ = Snapshot();
  BeforeUnload();
  loaded_ = false;
  // The focus pointer is cleared before the constituents move out, so it never points into a
  // constituent that is about to be freed.
  focused_ = nullptr;
  // A handler of a constituent may be running: its constituent goes once
  // the person's action returns.
  for (auto& c : constituents_)
    leaving_.push_back(std::move(c));
  constituents_.clear();
  // With no action of the person under way, no constituent handler can be on the stack, so the
  // constituents are freed at once. Otherwise AsThePerson frees them when the outermost action
  // returns.
  if (busy_ == 0) leaving_.clear();
  // EndModal ends RunModal; the Hide guard in ShowModal then clears showing_.
  if (showing_) EndModal();
}

// This is a linear search by design name, and the first match wins. On an unloaded window the list
// is empty, so the result is always null.
DialogEngine::Constituent* DialogEngine::Find(std::string_view name) const {
  for (const auto& c : constituents_) {
    if (c->design.name == name) return c.get();
  }
  return nullptr;
}

DialogEngine::Constituent& DialogEngine::Named(std::string_view name, ConstituentKind kind) {
  Load();
  Constituent* c = Find(name);
  // A name of the wrong kind fails with the same error as a missing name.
  if (!c || c->design.kind != kind) throw Error::Standard(err::kSubscriptOutOfRange);
  return *c;
}

TextBox& DialogEngine::TextBoxNamed(std::string_view name) {
  return *Named(name, ConstituentKind::TextBox).box;
}

Label& DialogEngine::LabelNamed(std::string_view name) {
  return *Named(name, ConstituentKind::Label).label;
}

FlexGrid& DialogEngine::FlexGridNamed(std::string_view name) {
  return *Named(name, ConstituentKind::FlexGrid).grid;
}

int32_t DialogEngine::ConstituentWidth(std::string_view name) {
  Load();
  Constituent* c = Find(name);
  if (!c) throw Error::Standard(err::kSubscriptOutOfRange);
  // Boxes and labels report their own width; a grid reports the width kept on its constituent.
  if (c->box) return c->box->Width();
  if (c->label) return c->label->Width();
  return c->width;
}

void DialogEngine::setConstituentWidth(std::string_view name, int32_t width) {
  Load();
  Constituent* c = Find(name);
  if (!c) throw Error::Standard(err::kSubscriptOutOfRange);
  // The name is checked before the value, so an unknown name wins over a negative width.
  if (width < 0) throw Error::Standard(err::kInvalidPropertyValue);
  if (c->box) {
    c->box->setWidth(width);
  } else if (c->label) {
    c->label->setWidth(width);
  } else {
    c->width = width;
  }
  Follow();
}

std::string DialogEngine::ConstituentTag(std::string_view name) {
  Load();
  Constituent* c = Find(name);
  if (!c) throw Error::Standard(err::kSubscriptOutOfRange);
  // A label keeps its own tag; boxes and grids use the tag kept on the constituent.
  return c->label ? c->label->Tag() : c->tag;
}

void DialogEngine::setConstituentTag(std::string_view name, const std::string& tag) {
  Load();
  Constituent* c = Find(name);
  if (!c) throw Error::Standard(err::kSubscriptOutOfRange);
  if (c->label) {
    c->label->setTag(tag);
  } else {
    c->tag = tag;
  }
}

DialogEngine::Constituent* DialogEngine::Focused() const {
  return focused_;
}

std::string DialogEngine::FocusedName() const {
  return focused_ ? focused_->design.name : std::string();
}

// An enabled box takes the focus, and so does a grid. A label never takes it.
bool DialogEngine::TakesFocus(const Constituent& c) const {
  if (c.box) return c.box->Enabled();
  return c.grid != nullptr;
}

void DialogEngine::MoveFocus(Constituent* next) {
  // A null target is allowed: it only takes the focus away. A target that cannot take the focus is
  // ignored.
  if (next == focused_ || (next && !TakesFocus(*next))) return;
  if (focused_ && focused_->box) {
    FormTextBox& leaving = *focused_->box;
    // A cancelled Validate keeps the focus where it is. A Validate or LostFocus handler may unload
    // the window, so loaded_ is checked after each.
    if (leaving.CausesValidation() && !leaving.DeliverValidate()) return;
    if (!loaded_) return;
    // The focus is cleared before LostFocus, so its handler sees no focused constituent.
    focused_ = nullptr;
    leaving.DeliverLostFocus();
    if (!loaded_) return;
  }
  focused_ = next;
  if (next && next->box) next->box->DeliverGotFocus();
}

void DialogEngine::Tab(bool backwards) {
  std::vector<Constituent*> order;
  for (const auto& c : constituents_) {
    if (TakesFocus(*c)) order.push_back(c.get());
  }
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), focused_);
  // With nothing focused, the first stop is taken in either direction.
  size_t index = at == order.end() ? 0 : static_cast<size_t>(at - order.begin());
  if (at != order.end()) {
    // Example: with 3 stops and the focus on stop 0, backwards gives (0+3-1)%3 = 2 and forwards
    // gives 1.
    index = backwards ? (index + order.size() - 1) % order.size() : (index + 1) % order.size();
  }
  MoveFocus(order[index]);
}

void DialogEngine::FocusOn(std::string_view name) {
  AsThePerson([&] {
    Constituent* c = Find(name);
    if (!c) throw Error::Standard(err::kSubscriptOutOfRange);
    MoveFocus(c);
  });
}

void DialogEngine::ClickRow(std::string_view grid, int32_t row) {
  AsThePerson([&] {
    Constituent* c = Find(grid);
    if (!c || !c->grid) throw Error::Standard(err::kSubscriptOutOfRange);
    MoveFocus(c);
    // Validation may cancel the move or a handler may unload the window; in either case the click
    // goes no further.
    if (!loaded_ || focused_ != c) return;
    FlexGrid& g = *c->grid;
    if (row < g.FixedRows()) return;  // a header is no row to make current
    g.setRow(row);
    if (loaded_) RaiseEvent(g.events.Click);
  });
}

bool DialogEngine::PreviewKeyPress(int16_t& code) {
  // Without KeyPreview the code passes through unchanged. A handler that sets the code to 0, or
  // unloads the window, stops the key.
  if (keyPreview_) RaiseEvent(events.KeyPress, code);
  return loaded_ && code != 0;
}

void DialogEngine::Press(const Keystroke& key) {
  AsThePerson([&] {
    Constituent* target = Focused();
    if (!target) return;
    // Only Ctrl and Alt make a Tab not plain; Shift only picks the direction.
    const bool plain = (key.shift & (shift::kCtrl | shift::kAlt)) == 0;
    if (key.keyCode == key::kTab && plain) {
      Tab((key.shift & shift::kShift) != 0);
      return;
    }
    if (target->box) {
      PressOnBox(*target, key);
    } else {
      PressOnGrid(*target, key);
    }
  });
}

void DialogEngine::PressOnBox(Constituent& target, const Keystroke& key) {
  FormTextBox& box = *target.box;
  box.DeliverKeyDown(key.keyCode, key.shift);
  if (!loaded_) return;
  if (key.character != 0) {
    int16_t code = KeyAsciiOf(key.character);
    const int16_t typed = code;
    if (!PreviewKeyPress(code)) return;
    // If the preview left the code unchanged, the original character is typed. Otherwise the new
    // code is typed: 97 changed to 65 types 'A'.
    box.DeliverKeyPress(code == typed ? key.character : static_cast<char16_t>(code));
    if (!loaded_) return;
  }
  // KeyUp is delivered for every key, including one with no character.
  box.DeliverKeyUp(key.keyCode, key.shift);
}

void DialogEngine::PressOnGrid(Constituent& target, const Keystroke& key) {
  FlexGrid& grid = *target.grid;
  if (key.character != 0) {
    // A character beyond U+FFFF comes as its two UTF-16 units, one
    // KeyPress each, for the handler to join.
    for (const char16_t unit : Utf16UnitsOf(key.character)) {
      auto code = static_cast<int16_t>(unit);
      if (!PreviewKeyPress(code)) return;
      RaiseEvent(grid.events.KeyPress, code);
      if (!loaded_) return;
    }
    return;
  }
  // Rows in view come from the grid's design height, used for PageUp, PageDown and keeping the row
  // in view.
  const int32_t inView = RowsInView(target.design.name);
  const int32_t first = grid.FixedRows();
  const int32_t last = grid.Rows() - 1;
  const bool ctrl = (key.shift & shift::kCtrl) != 0;
  int32_t row = grid.Row();
  int32_t col = grid.Col();
  switch (key.keyCode) {
    case key::kUp:
      --row;
      break;
    case key::kDown:
      ++row;
      break;
    case key::kPageUp:
      row -= inView;
      break;
    case key::kPageDown:
      row += inView;
      break;
    case key::kLeft:
      --col;
      break;
    case key::kRight:
      ++col;
      break;
    case key::kHome:
      (ctrl ? row : col) = ctrl ? first : 0;
      break;
    case key::kEnd:
      (ctrl ? row : col) = ctrl ? last : grid.Cols() - 1;
      break;
    default:
      return;
  }
  // With no data rows, last is below first; std::clamp needs its low bound no greater than its
  // high bound, so nothing moves.
  if (last < first) return;
  // Example: 1 fixed row, 10 rows and 4 in view. PageDown from row 8 gives 12, which is clamped to
  // 9.
  MoveGrid(grid, std::clamp(row, first, last), std::clamp(col, 0, grid.Cols() - 1), inView);
}

void DialogEngine::MoveGrid(FlexGrid& grid, int32_t row, int32_t col, int32_t inView) {
  if (col != grid.Col()) grid.setCol(col);
  // A change of column alone never scrolls.
  if (row == grid.Row()) return;
  grid.setRow(row);
  if (!loaded_) return;
  // The current row stays in view.
  const int32_t top = grid.TopRow();
  // Example: with top row 3 and 4 in view, moving to row 7 gives 7 >= 7, so the top row becomes 4.
  if (row < top) {
    grid.setTopRow(row);
  } else if (row >= top + inView) {
    grid.setTopRow(row - inView + 1);
  }
}

// Reads the design, so it works without loading the window.
std::string DialogEngine::FirstGridName() const {
  for (const ConstituentDesign& c : design_.constituents) {
    if (c.kind == ConstituentKind::FlexGrid) return c.name;
  }
  return {};
}

int32_t DialogEngine::RowsInView(std::string_view grid) {
  Constituent& c = Named(grid, ConstituentKind::FlexGrid);
  // Example: a height of 1200 twips gives 1200/240 = 5 rows, less 1 fixed row, for 4 in view. A
  // small grid still reports at least 1.
  const int32_t rows = c.design.height / kGridRowHeight - c.grid->FixedRows();
  return std::max(rows, 1);
}

void DialogEngine::ShowError(const std::exception& error) {
  messages_.Show(RunTimeErrorText(error), MsgButtons::OKOnly, MsgIcon::Critical, caption_);
}

// On an unloaded window there are no constituents, so the snapshot holds only the window's
// properties.
WindowSnapshot DialogEngine::Snapshot() const {
  WindowSnapshot shot;
  shot.caption = caption_;
  shot.left = left_;
  shot.width = width_;
  shot.height = height_;
  shot.tag = tag_;
  for (const auto& c : constituents_) {
    if (c->label) shot.labels.emplace_back(c->design.name, c->label->Caption());
    if (c->box) shot.textBoxes.emplace_back(c->design.name, c->box->Text());
    if (!c->grid) continue;
    const FlexGrid& g = *c->grid;
    GridSnapshot grid{c->design.name, g.Rows(), g.Cols(), g.Row(), g.TopRow(), {}, {}, {}};
    for (int32_t col = 0; col < g.Cols(); ++col) {
      grid.colWidths.push_back(g.ColWidth(col));
      grid.colAlignments.push_back(g.ColAlignment(col));
    }
    // Cells are stored row by row, each row holding one text per column.
    grid.cells.resize(static_cast<size_t>(g.Rows()));
    for (int32_t r = 0; r < g.Rows(); ++r) {
      for (int32_t col = 0; col < g.Cols(); ++col)
        grid.cells[static_cast<size_t>(r)].push_back(g.TextMatrix(r, col));
    }
    shot.grids.push_back(std::move(grid));
  }
  return shot;
}

}  // namespace gridkit::engine
