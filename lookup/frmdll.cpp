// SPDX-License-Identifier: MIT
#include "gridkit/lookup/frmdll.h"

#include <utility>

#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/text/blanks.h"
#include "gridkit/host/text/numeric_reading.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::lookup {

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kBackspace = 8;
constexpr int16_t kEscape = 27;

// A tag read as a number, as the window's settings are kept; empty reads as 0.
int32_t TagNumber(const std::string& tag) {
  return static_cast<int32_t>(host::ReadNumber(tag));
}

// The text a box will hold once it has taken the key: the selection (or
// the character before the caret, for Backspace) replaced.
std::string TextAfterKey(const host::TextBox& box, int16_t code) {
  std::string text = box.Text();
  const auto selStart = static_cast<size_t>(box.SelStart());
  const auto selLength = static_cast<size_t>(box.SelLength());
  const size_t start = host::CharOffset(text, selStart);
  const size_t end = host::CharOffset(text, selStart + selLength);
  if (code == kBackspace) {
    if (selLength > 0) {
      text.erase(start, end - start);
    } else if (selStart > 0) {
      const size_t before = host::CharOffset(text, selStart - 1);
      text.erase(before, start - before);
    }
    return text;
  }
  const auto character = static_cast<char32_t>(static_cast<uint16_t>(code));
  if (character < 32 || character == 127) return text;
  const bool full = box.MaxLength() > 0 &&
                    host::CharCount(text) >= static_cast<size_t>(box.MaxLength()) && selLength == 0;
  if (!full) text.replace(start, end - start, host::EncodeChar(character));
  return text;
}

std::string WithoutLastCharacter(const std::string& text) {
  const size_t count = host::CharCount(text);
  return count == 0 ? text : text.substr(0, host::CharOffset(text, count - 1));
}

}  // namespace

frmdll::frmdll(host::WindowToolkit& toolkit, std::string& retstr)
    : window_(toolkit.NewWindow(Design())), retstr_(retstr) {
  host::DialogWindow::Events& events = window_->events;
  events.Load = [this] { Form_Load(); };
  events.Activate = [this] { Form_Activate(); };
  events.KeyPress = [this](int16_t& KeyAscii) { Form_KeyPress(KeyAscii); };
  events.QueryUnload = [this](int16_t& Cancel, host::UnloadMode mode) {
    Form_QueryUnload(Cancel, mode);
  };
}

void frmdll::retcode(int16_t& fldnum, std::string& frmcaption) {
  retcol_ = fldnum;
  window_->setCaption(frmcaption);
  window_->ShowModal();
}

void frmdll::Form_Load() {
  // The constituents are new at every load: their handlers go on them now.
  host::FlexGrid& grid = window_->FlexGridNamed("genview");
  grid.events.Click = [this] { genview_Click(); };
  grid.events.KeyPress = [this](int16_t& KeyAscii) { genview_KeyPress(KeyAscii); };
  grid.events.RowColChange = [this] { genview_RowColChange(); };
  host::TextBox& data = window_->TextBoxNamed("txtdata");
  data.events.KeyPress = [this](int16_t& KeyAscii) { txtdata_KeyPress(KeyAscii); };
  data.events.Change = [this] { txtdata_Change(); };
  host::TextBox& find = window_->TextBoxNamed("txtfind");
  find.events.Change = [this] { txtfind_Change(); };
  find.events.KeyPress = [this](int16_t& KeyAscii) { txtfind_KeyPress(KeyAscii); };
  shown_ = {&grid, &data, &find, &window_->LabelNamed("lbstext"), &window_->LabelNamed("lbstext2")};
  keybuf_.clear();
  window_->setKeyPreview(true);
}

void frmdll::Form_Activate() {
  if (!window_->Loaded()) return;
  Find().setText("");
  Data().SetFocus();
  window_->setWindowState(0);
}

void frmdll::Form_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii != kEscape) return;
  retstr_ = "0";
  window_->Unload();
}

// The close command cancels, as Escape does: the answer of an earlier call
// must never come back as this one's.
void frmdll::Form_QueryUnload(int16_t& /*Cancel*/, host::UnloadMode mode) {
  if (mode == host::UnloadMode::CloseCommand) retstr_ = "0";
}

void frmdll::genview_Click() {
  if (!window_->Loaded()) return;
  host::FlexGrid& grid = Grid();
  Find().setText(grid.TextMatrix(grid.Row(), retcol_));
  int16_t enter = kEnter;
  genview_KeyPress(enter);
}

// Typing in the grid types into txtdata, at its end, and searches with it.
void frmdll::genview_KeyPress(int16_t& KeyAscii) {
  if (!window_->Loaded()) return;
  // KeyAscii is a UTF-16 unit: a character beyond U+FFFF comes as a pair,
  // joined here; half a pair alone types nothing.
  const char16_t high = std::exchange(highSurrogate_, 0);
  if (KeyAscii == kEnter) {
    Pick();
    return;
  }
  const auto unit = static_cast<char16_t>(KeyAscii);
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    highSurrogate_ = unit;
    return;
  }
  host::TextBox& data = Data();
  std::string text = data.Text();
  if (KeyAscii == kBackspace) {
    if (text.empty()) return;
    text = WithoutLastCharacter(text);
  } else {
    char32_t typed = unit;
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (high == 0) return;
      typed = 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (unit - 0xDC00);
    }
    text += host::EncodeChar(typed);
  }
  data.setText(text);
  data.setSelStart(static_cast<int32_t>(host::CharCount(text)));
  Search(0, text);
}

void frmdll::genview_RowColChange() {
  if (!window_->Loaded()) return;
  ShowInformationLines();
}

void frmdll::txtdata_KeyPress(int16_t& KeyAscii) {
  if (!window_->Loaded()) return;
  host::TextBox& data = Data();
  if (KeyAscii == kEnter) {
    if (!data.Text().empty()) {
      int16_t enter = kEnter;
      genview_KeyPress(enter);
    }
    return;
  }
  if (KeyAscii == kBackspace && data.Text().empty()) return;
  // The search text is the text the box shows once it has taken the key.
  keybuf_ = TextAfterKey(data, KeyAscii);
  Search(0, keybuf_);
}

void frmdll::txtdata_Change() {
  if (!window_->Loaded()) return;
  keybuf_ = Data().Text();
}

void frmdll::txtfind_Change() {
  if (!window_->Loaded()) return;
  const std::string text = Find().Text();
  if (!text.empty()) Search(1, text);
}

void frmdll::txtfind_KeyPress(int16_t& KeyAscii) {
  if (!window_->Loaded()) return;
  if (KeyAscii == kEnter) {
    if (!Find().Text().empty()) {
      int16_t enter = kEnter;
      genview_KeyPress(enter);
    }
    return;
  }
  const char32_t upper = host::UpperCase(static_cast<char32_t>(static_cast<uint16_t>(KeyAscii)));
  KeyAscii = host::KeyAsciiOf(upper);
}

void frmdll::Search(int32_t col, const std::string& text) {
  host::FlexGrid& grid = Grid();
  // A row matches when the text equals as many of its cell's first
  // characters as the text has without its outer spaces: so an empty text
  // matches the first row, and a text with an outer space matches none.
  const std::string_view trimmed = host::TrimSpaces(text);
  if (!text.empty() && trimmed.size() != text.size()) return;
  const int32_t r = grid.FindRowStartingWith(col, text, 1);
  if (r < 0) return;
  grid.setScrollTrack(true);
  grid.setRow(r);
  grid.setTopRow(r);
}

void frmdll::Pick() {
  host::FlexGrid& grid = Grid();
  const int32_t row = grid.Row();
  std::string answer = grid.TextMatrix(row, retcol_);
  if (const int32_t second = TagNumber(window_->Tag()); second > 0) {
    answer = std::string(host::TrimSpaces(answer)) + "-" + grid.TextMatrix(row, second - 1);
    if (const int32_t third = TagNumber(window_->ConstituentTag("genview")); third > 0)
      answer += "\\" + grid.TextMatrix(row, third - 1);
  }
  retstr_ = answer;
  window_->Unload();
}

// The lines show from a tag that is set, 0 included: an information line
// may show the first column.
void frmdll::ShowInformationLines() {
  const std::string first = Line1().Tag();
  if (first.empty()) return;
  window_->setHeight(4575);
  host::FlexGrid& grid = Grid();
  const int32_t row = grid.Row();
  const int32_t t1 = TagNumber(first);
  Line1().setCaption(grid.TextMatrix(0, t1) + " : " + grid.TextMatrix(row, t1));
  const std::string second = Line2().Tag();
  if (second.empty()) return;
  const int32_t t2 = TagNumber(second);
  Line2().setCaption(grid.TextMatrix(0, t2) + " : " + grid.TextMatrix(row, t2));
}

}  // namespace gridkit::lookup
