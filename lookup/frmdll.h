// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gridkit/host/window/window_toolkit.h"
#include "gridkit/kestrova_export.h"

namespace gridkit::lookup {

/// The lookup's modal pick-list window. genviewfill fills its grid genview
/// and shows it through retcode; the person finds a row by typing the start
/// of its first column (into txtdata or the grid) or of its second column
/// (into txtfind), and picks it with Enter or a click, or cancels with
/// Escape or the window's close command. The pick leaves the answer in the
/// component's retstr ("0" for a cancel) and unloads the window.
class GRIDKIT_KESTROVA_EXPORT frmdll {
 public:
  /// The window comes from the toolkit now; it loads on first use.
  frmdll(host::WindowToolkit& toolkit, std::string& retstr);
  frmdll(const frmdll&) = delete;
  frmdll& operator=(const frmdll&) = delete;

  /// The window as designed: a client area of 7725 by 3780 twips.
  static host::WindowDesign Design();

  /// The answer column is fldnum (0-based); the caption frmcaption. Shows
  /// the window modally and returns once it is unloaded.
  void retcode(int16_t& fldnum, std::string& frmcaption);

  /// The window.
  host::DialogWindow& Window() { return *window_; }
  /// The constituents; using one loads the window.
  host::FlexGrid& genview() { return window_->FlexGridNamed("genview"); }
  /// The box the code is typed into.
  host::TextBox& txtdata() { return window_->TextBoxNamed("txtdata"); }
  /// The box the name is typed into.
  host::TextBox& txtfind() { return window_->TextBoxNamed("txtfind"); }
  /// The first information line.
  host::Label& lbstext() { return window_->LabelNamed("lbstext"); }
  /// The second information line.
  host::Label& lbstext2() { return window_->LabelNamed("lbstext2"); }

  /// The answer's column (0-based).
  int16_t retcol() const { return retcol_; }
  /// The text typed into the grid so far.
  const std::string& keybuf() const { return keybuf_; }

 private:
  void Form_Load();
  void Form_Activate();
  void Form_KeyPress(int16_t& KeyAscii);
  void Form_QueryUnload(int16_t& Cancel, host::UnloadMode mode);
  void genview_Click();
  void genview_KeyPress(int16_t& KeyAscii);
  void genview_RowColChange();
  void txtdata_KeyPress(int16_t& KeyAscii);
  void txtdata_Change();
  void txtfind_Change();
  void txtfind_KeyPress(int16_t& KeyAscii);

  /// Makes the first row whose cell in column col starts with text current
  /// and the top row.
  void Search(int32_t col, const std::string& text);
  /// The grid's Enter: the answer into retstr, then the window unloads.
  void Pick();
  void ShowInformationLines();

  /// The constituents of the loaded window. A handler runs only while the
  /// window is loaded (one that comes late, from a constituent of an unload,
  /// does nothing), so these are the current ones; and a handler never loads
  /// the window again by using one.
  struct Shown {
    host::FlexGrid* genview = nullptr;
    host::TextBox* txtdata = nullptr;
    host::TextBox* txtfind = nullptr;
    host::Label* lbstext = nullptr;
    host::Label* lbstext2 = nullptr;
  };
  host::FlexGrid& Grid() const { return *shown_.genview; }
  host::TextBox& Data() const { return *shown_.txtdata; }
  host::TextBox& Find() const { return *shown_.txtfind; }
  host::Label& Line1() const { return *shown_.lbstext; }
  host::Label& Line2() const { return *shown_.lbstext2; }

  std::unique_ptr<host::DialogWindow> window_;
  Shown shown_;
  std::string& retstr_;
  int16_t retcol_ = 0;
  std::string keybuf_;
  /// The first half of a surrogate pair typed in the grid.
  char16_t highSurrogate_ = 0;
};

}  // namespace gridkit::lookup
