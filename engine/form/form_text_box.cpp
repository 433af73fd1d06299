// SPDX-License-Identifier: MIT
#include "gridkit/engine/form/form_text_box.h"

#include <algorithm>
#include <cstdlib>

#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::engine {
namespace {

[[noreturn]] void InvalidValue() {
  throw Error::Standard(err::kInvalidPropertyValue);
}

// The part of a pasted text a single-line box takes: up to its first line
// break.
std::string_view FirstLine(std::string_view text) {
  // With no line break, find_first_of gives npos and the whole text is kept; "ab\r\ncd" gives
  // "ab".
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

// Counted in characters, not bytes; SelStart, SelLength and the caret are all character positions.
int32_t FormTextBox::Length() const {
  return static_cast<int32_t>(CharCount(text_));
}

// The selection and anchor go back to 0. Change is raised only when the text differs.
void FormTextBox::setText(const std::string& text) {
  const bool differs = text != text_;
  text_ = text;
  selStart_ = 0;
  selLength_ = 0;
  anchor_ = 0;
  changed.Notify();
  if (differs) RaiseEvent(events.Change);
}

// Clamped to the text: a start of 10 in "abc" gives 3, with the selection collapsed.
void FormTextBox::setSelStart(int32_t start) {
  if (start < 0) InvalidValue();
  selStart_ = std::min(start, Length());
  selLength_ = 0;
  changed.Store(anchor_, selStart_);
}

// Clamped to what follows SelStart: in "abcde" with SelStart 3, a length of 5 gives 2.
void FormTextBox::setSelLength(int32_t length) {
  if (length < 0) InvalidValue();
  selLength_ = std::min(length, Length() - selStart_);
  changed.Store(anchor_, selStart_);
}

std::string FormTextBox::SelText() const {
  return CharSlice(text_, static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
}

// The caret lands after the inserted text: with SelStart 2, inserting "xy" leaves it at 4.
void FormTextBox::setSelText(const std::string& text) {
  Replace(selStart_, selLength_, text, selStart_ + static_cast<int32_t>(CharCount(text)));
  changed.Notify();
}

void FormTextBox::setMaxLength(int32_t length) {
  if (length < 0) InvalidValue();
  changed.Store(maxLength_, length);
}

void FormTextBox::setAlignment(int16_t alignment) {
  if (alignment < 0 || alignment > 2) InvalidValue();
  changed.Store(alignment_, alignment);
}

// Empty, or one character.
void FormTextBox::setPasswordChar(const std::string& passwordChar) {
  if (CharCount(passwordChar) > 1) InvalidValue();
  changed.Store(passwordChar_, passwordChar);
}

void FormTextBox::setFont(const StdFont& font) {
  if (!IsUsableFont(font)) InvalidValue();
  changed.Store(font_, font);
}

void FormTextBox::setBorderStyle(int16_t style) {
  if (style != 0 && style != 1) InvalidValue();
  changed.Store(borderStyle_, style);
}

// 0 to 15, or 99.
void FormTextBox::setMousePointer(int16_t pointer) {
  if ((pointer < 0 || pointer > 15) && pointer != 99) InvalidValue();
  changed.Store(mousePointer_, pointer);
}

void FormTextBox::setWidth(int32_t width) {
  if (width < 0) InvalidValue();
  changed.Store(width_, width);
}

void FormTextBox::setHeight(int32_t height) {
  if (height < 0) InvalidValue();
  changed.Store(height_, height);
}

// A disabled box raises err::kInvalidCall. Without a focusRequest nothing happens;
// FormSite::AddTextBox installs one.
void FormTextBox::SetFocus() {
  if (!enabled_) throw Error::Standard(err::kInvalidCall);
  if (focusRequest) focusRequest();
}

// Character positions are turned into byte offsets. The caret becomes SelStart with nothing
// selected, and Change is raised only when the text changed; for example, deleting an empty range
// raises nothing.
void FormTextBox::Replace(int32_t start, int32_t count, const std::string& insert, int32_t caret) {
  const size_t from = CharOffset(text_, static_cast<size_t>(start));
  const size_t to = CharOffset(text_, static_cast<size_t>(start + count));
  std::string next = text_.substr(0, from) + insert + text_.substr(to);
  const bool differs = next != text_;
  text_ = std::move(next);
  selStart_ = caret;
  selLength_ = 0;
  anchor_ = caret;
  changed.Notify();
  if (differs) RaiseEvent(events.Change);
}

// After a selection grows leftwards, anchor_ is its far end. With the caret at 5, Shift+Left gives
// SelStart 4 and SelLength 1 with anchor 5; pressing it again selects 3 to 5.
int32_t FormTextBox::SelectionAnchor() const {
  // A selection made by code runs from SelStart, its far end active.
  if (selLength_ > 0 && anchor_ == selStart_ + selLength_) return anchor_;
  return selStart_;
}

// The active end is clamped to the text, and the selection spans from the anchor to it in either
// direction.
void FormTextBox::SelectTo(int32_t active) {
  const int32_t anchor = SelectionAnchor();
  active = std::clamp(active, 0, Length());
  selStart_ = std::min(anchor, active);
  selLength_ = std::abs(active - anchor);
  changed.Store(anchor_, anchor);
}

void FormTextBox::Copy() {
  // A password box does not give its text away.
  if (clipboard && selLength_ > 0 && passwordChar_.empty()) clipboard->SetText(SelText());
}

// Only the first line is taken. The room under MaxLength counts the characters kept outside the
// selection: with MaxLength 5 and "abcd" with 1 selected, the room is 2, so pasting "xyz" inserts
// "xy". A MaxLength of 0 means no limit.
void FormTextBox::Paste() {
  if (!clipboard || locked_) return;
  std::string text(FirstLine(clipboard->GetText()));
  if (maxLength_ > 0) {
    const int32_t room = std::max(0, maxLength_ - (Length() - selLength_));
    text = CharSlice(text, 0, static_cast<size_t>(room));
  }
  Replace(selStart_, selLength_, text, selStart_ + static_cast<int32_t>(CharCount(text)));
}

// The handler runs first and the built-in editing follows. A key left unhandled by the Shift or
// Ctrl branch falls through to the plain keys, so Shift+Delete deletes and Ctrl+Home goes home.
void FormTextBox::DeliverKeyDown(int16_t keyCode, int16_t shift) {
  RaiseEvent(events.KeyDown, keyCode, shift);
  const int32_t end = selStart_ + selLength_;
  const bool shifted = (shift & shift::kShift) != 0;
  const bool ctrl = (shift & shift::kCtrl) != 0;
  if (shifted && (shift & (shift::kCtrl | shift::kAlt)) == 0) {
    // Shift with a caret key moves the selection's active end.
    const int32_t active = selLength_ > 0 && SelectionAnchor() == selStart_ ? end : selStart_;
    switch (keyCode) {
      case key::kHome:
        return SelectTo(0);
      case key::kEnd:
        return SelectTo(Length());
      case key::kLeft:
      case key::kUp:
        return SelectTo(active - 1);
      case key::kRight:
      case key::kDown:
        return SelectTo(active + 1);
      case key::kInsert:
        return Paste();
      default:
        break;
    }
  }
  if (ctrl && (shift & shift::kAlt) == 0) {
    switch (keyCode) {
      case key::kC:
      case key::kInsert:
        return Copy();
      case key::kX:
        Copy();
        // Copy has already skipped password boxes; text is removed only from an unlocked,
        // non-password box with a selection.
        if (!locked_ && passwordChar_.empty() && selLength_ > 0) {
          Replace(selStart_, selLength_, {}, selStart_);
        }
        return;
      case key::kV:
        return Paste();
      default:
        break;
    }
  }
  switch (keyCode) {
    case key::kHome:
      selStart_ = 0;
      selLength_ = 0;
      break;
    case key::kEnd:
      selStart_ = Length();
      selLength_ = 0;
      break;
    case key::kLeft:
    case key::kUp:
      // With a selection, Left collapses it to its start and Right to its end, without moving
      // further.
      if (selLength_ == 0) selStart_ = std::max(0, selStart_ - 1);
      selLength_ = 0;
      break;
    case key::kRight:
    case key::kDown:
      selStart_ = selLength_ == 0 ? std::min(Length(), selStart_ + 1) : end;
      selLength_ = 0;
      break;
    case key::kDelete:
      if (locked_) break;
      if (selLength_ > 0) {
        Replace(selStart_, selLength_, {}, selStart_);
      } else if (selStart_ < Length()) {
        // With nothing selected, the character after the caret is removed.
        Replace(selStart_, 1, {}, selStart_);
      }
      break;
    default:
      break;
  }
}

// The handler may change the code, and 0 cancels the key. A changed code is typed as that 16-bit
// character.
void FormTextBox::DeliverKeyPress(char32_t character) {
  const int16_t original = KeyAsciiOf(character);
  int16_t code = original;
  RaiseEvent(events.KeyPress, code);
  // A code the handler left alone types the character itself, even one
  // beyond 16 bits.
  ApplyCode(code, code == original ? character : static_cast<uint16_t>(code));
}

void FormTextBox::ApplyCode(int16_t code, char32_t character) {
  if (code == 0 || locked_) return;
  // Backspace removes the selection, or else the character before the caret.
  if (code == key::kBack) {
    if (selLength_ > 0) {
      Replace(selStart_, selLength_, {}, selStart_);
    } else if (selStart_ > 0) {
      Replace(selStart_ - 1, 1, {}, selStart_ - 1);
    }
    return;
  }
  // Enter, Escape and the other control characters type nothing in a
  // single-line box.
  if (character < 32 || character == 127) return;
  // A full box still takes a character that replaces a selection.
  if (maxLength_ > 0 && Length() >= maxLength_ && selLength_ == 0) return;
  Replace(selStart_, selLength_, EncodeChar(character), selStart_ + 1);
}

void FormTextBox::DeliverKeyUp(int16_t keyCode, int16_t shift) {
  RaiseEvent(events.KeyUp, keyCode, shift);
}

void FormTextBox::DeliverGotFocus() {
  RaiseEvent(events.GotFocus);
}

void FormTextBox::DeliverLostFocus() {
  RaiseEvent(events.LostFocus);
}

// The handler sets cancel by reference; true means the focus may leave.
bool FormTextBox::DeliverValidate() {
  bool cancel = false;
  RaiseEvent(events.Validate, cancel);
  return !cancel;
}

void FormTextBox::DeliverClick() {
  RaiseEvent(events.Click);
}

void FormTextBox::DeliverDblClick() {
  RaiseEvent(events.DblClick);
}

void FormTextBox::DeliverMouse(MouseAction action, int16_t button, int16_t shift, float x,
                               float y) {
  // Each action raises its matching mouse event with the same arguments.
  switch (action) {
    case MouseAction::Down:
      RaiseEvent(events.MouseDown, button, shift, x, y);
      break;
    case MouseAction::Move:
      RaiseEvent(events.MouseMove, button, shift, x, y);
      break;
    case MouseAction::Up:
      RaiseEvent(events.MouseUp, button, shift, x, y);
      break;
  }
}

}  // namespace gridkit::engine
