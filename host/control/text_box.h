// SPDX-License-Identifier: MIT
#pragma once
// A single-line text box of the window toolkit, as a control's constituent.
// Positions, lengths and the caret count characters; measures are twips.

#include <cstdint>
#include <functional>
#include <string>

#include "gridkit/host/std_font.h"
#include "gridkit/host/std_picture.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// A single-line text box of the window toolkit, as a control's constituent. Positions, lengths and
/// the caret count characters; measures are twips.
class GRIDKIT_HOST_EXPORT TextBox {
 public:
  /// The events of the box, raised as the person uses it; arguments by reference may be changed by
  /// the handler.
  struct Events {
    ///@{
    /// An event of the box, named as the platform names it: key codes and shift state, the
    /// character typed, mouse button, shift state and position in twips, or whether to cancel
    /// leaving the box (Validate).
    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int16_t& KeyCode, int16_t& Shift)> KeyDown;
    std::function<void(int16_t& KeyCode, int16_t& Shift)> KeyUp;
    std::function<void(int16_t& KeyAscii)> KeyPress;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> MouseDown;
    std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> MouseMove;
    std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> MouseUp;
    std::function<void(bool& Cancel)> Validate;
    ///@}
  };
  /// The handlers the control sets for the box's events.
  Events events;

  virtual ~TextBox() = default;

  ///@{
  /// Setting the text raises Change before returning, unless it is unchanged;
  /// either way the caret is then at 0 with nothing selected.
  virtual std::string Text() const = 0;
  virtual void setText(const std::string& text) = 0;
  ///@}
  ///@{
  /// Setting SelStart moves the caret (cut at the text's end) and empties the
  /// selection; SelLength extends the selection from SelStart, cut at the end.
  virtual int32_t SelStart() const = 0;
  virtual void setSelStart(int32_t start) = 0;
  ///@}
  ///@{
  /// The length of the selection from SelStart, cut at the text's end.
  virtual int32_t SelLength() const = 0;
  virtual void setSelLength(int32_t length) = 0;
  ///@}
  ///@{
  /// Setting SelText replaces the selection and leaves the caret after it.
  virtual std::string SelText() const = 0;
  virtual void setSelText(const std::string& text) = 0;
  ///@}
  ///@{
  /// 0 is no limit. The limit binds typing only, not a text set from code.
  virtual int32_t MaxLength() const = 0;
  virtual void setMaxLength(int32_t length) = 0;
  ///@}
  ///@{
  /// 0 left, 1 right, 2 centre.
  virtual int16_t Alignment() const = 0;
  virtual void setAlignment(int16_t alignment) = 0;
  ///@}
  ///@{
  /// Whether the box refuses changes by the person.
  virtual bool Locked() const = 0;
  virtual void setLocked(bool locked) = 0;
  ///@}
  ///@{
  /// Empty, or the one character shown in place of each typed one.
  virtual std::string PasswordChar() const = 0;
  virtual void setPasswordChar(const std::string& passwordChar) = 0;
  ///@}
  ///@{
  /// Whether the selection is hidden while the box has no focus.
  virtual bool HideSelection() const = 0;
  virtual void setHideSelection(bool hide) = 0;
  ///@}

  ///@{
  /// The box's font.
  virtual StdFont Font() const = 0;
  virtual void setFont(const StdFont& font) = 0;
  ///@}
  ///@{
  /// The single font attributes change the box's font.
  std::string FontName() const { return Font().Name; }
  void setFontName(const std::string& name);
  ///@}
  ///@{
  /// The font's size in points.
  float FontSize() const { return static_cast<float>(Font().Size); }
  void setFontSize(float size);
  ///@}
  ///@{
  /// Whether the font is bold.
  bool FontBold() const { return Font().Bold; }
  void setFontBold(bool bold);
  ///@}
  ///@{
  /// Whether the font is italic.
  bool FontItalic() const { return Font().Italic; }
  void setFontItalic(bool italic);
  ///@}
  ///@{
  /// Whether the font is struck through.
  bool FontStrikethru() const { return Font().Strikethrough; }
  void setFontStrikethru(bool strikethru);
  ///@}
  ///@{
  /// Whether the font is underlined.
  bool FontUnderline() const { return Font().Underline; }
  void setFontUnderline(bool underline);
  ///@}

  ///@{
  /// The box's background colour (OLE_COLOR).
  virtual uint32_t BackColor() const = 0;
  virtual void setBackColor(uint32_t color) = 0;
  ///@}
  ///@{
  /// The box's text colour (OLE_COLOR).
  virtual uint32_t ForeColor() const = 0;
  virtual void setForeColor(uint32_t color) = 0;
  ///@}
  ///@{
  /// Whether the box takes the focus, keys and clicks.
  virtual bool Enabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;
  ///@}
  ///@{
  /// 0 none, 1 fixed single.
  virtual int16_t BorderStyle() const = 0;
  virtual void setBorderStyle(int16_t style) = 0;
  ///@}
  ///@{
  /// Whether leaving another box for this one raises Validate in the box being left.
  virtual bool CausesValidation() const = 0;
  virtual void setCausesValidation(bool causes) = 0;
  ///@}
  ///@{
  /// The mouse pointer's picture when MousePointer is 99 (custom).
  virtual StdPicture MouseIcon() const = 0;
  virtual void setMouseIcon(const StdPicture& icon) = 0;
  ///@}
  ///@{
  /// The mouse pointer over the box: 0 default, 1 arrow, 3 I-beam, 11 hourglass, 99 custom.
  virtual int16_t MousePointer() const = 0;
  virtual void setMousePointer(int16_t pointer) = 0;
  ///@}

  ///@{
  /// The box's place and size on the control's surface, in twips.
  virtual int32_t Left() const = 0;
  virtual int32_t Top() const = 0;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  virtual void setLeft(int32_t left) = 0;
  virtual void setTop(int32_t top) = 0;
  virtual void setWidth(int32_t width) = 0;
  virtual void setHeight(int32_t height) = 0;
  ///@}
  /// Sets the place and size at once.
  void Move(int32_t left, int32_t top, int32_t width, int32_t height);

 private:
  template <class Value>
  void setFontMember(Value StdFont::*member, Value value) {
    StdFont font = Font();
    font.*member = value;
    setFont(font);
  }

 public:
  /// Asks the window that holds the box to give it the focus.
  virtual void SetFocus() = 0;
  /// Repaints the box at once.
  virtual void Refresh() = 0;
};

}  // namespace gridkit::host
