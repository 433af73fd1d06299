// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/control/change_notice.h"
#include "gridkit/host/control/clipboard.h"
#include "gridkit/host/control/text_box.h"

namespace gridkit::engine {

/// A single-line text box on the form engine: holds text, caret, selection and look,
/// and applies keys as the toolkit's own text box does. The form delivers the
/// keyboard, mouse and focus through the Deliver calls.
class GRIDKIT_ENGINE_EXPORT FormTextBox : public host::TextBox {
 public:
  std::string Text() const override { return text_; }
  void setText(const std::string& text) override;
  int32_t SelStart() const override { return selStart_; }
  void setSelStart(int32_t start) override;
  int32_t SelLength() const override { return selLength_; }
  void setSelLength(int32_t length) override;
  std::string SelText() const override;
  void setSelText(const std::string& text) override;
  int32_t MaxLength() const override { return maxLength_; }
  void setMaxLength(int32_t length) override;
  int16_t Alignment() const override { return alignment_; }
  void setAlignment(int16_t alignment) override;
  bool Locked() const override { return locked_; }
  void setLocked(bool locked) override { changed.Store(locked_, locked); }
  std::string PasswordChar() const override { return passwordChar_; }
  void setPasswordChar(const std::string& passwordChar) override;
  bool HideSelection() const override { return hideSelection_; }
  void setHideSelection(bool hide) override { changed.Store(hideSelection_, hide); }
  StdFont Font() const override { return font_; }
  /// Sets the box's font.
  void setFont(const StdFont& font) override;
  uint32_t BackColor() const override { return backColor_; }
  void setBackColor(uint32_t color) override { changed.Store(backColor_, color); }
  uint32_t ForeColor() const override { return foreColor_; }
  void setForeColor(uint32_t color) override { changed.Store(foreColor_, color); }
  bool Enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override { changed.Store(enabled_, enabled); }
  int16_t BorderStyle() const override { return borderStyle_; }
  void setBorderStyle(int16_t style) override;
  bool CausesValidation() const override { return causesValidation_; }
  void setCausesValidation(bool causes) override { changed.Store(causesValidation_, causes); }
  StdPicture MouseIcon() const override { return mouseIcon_; }
  /// Sets the mouse pointer's custom picture.
  void setMouseIcon(const StdPicture& icon) override { changed.Store(mouseIcon_, icon); }
  int16_t MousePointer() const override { return mousePointer_; }
  void setMousePointer(int16_t pointer) override;
  int32_t Left() const override { return left_; }
  int32_t Top() const override { return top_; }
  int32_t Width() const override { return width_; }
  int32_t Height() const override { return height_; }
  void setLeft(int32_t left) override { changed.Store(left_, left); }
  void setTop(int32_t top) override { changed.Store(top_, top); }
  void setWidth(int32_t width) override;
  void setHeight(int32_t height) override;
  void SetFocus() override;
  void Refresh() override { ++refreshCount_; }

  /// KeyDown is raised; unless the handler set the code to 0, the key then
  /// acts as in the toolkit's text box: Home, End, the arrows and Delete move
  /// or delete, with Shift they extend the selection; Ctrl+C copies, Ctrl+X
  /// cuts, Ctrl+V and Shift+Insert paste (through the clipboard: a paste
  /// replaces the selection, is cut at MaxLength and raises one Change).
  void DeliverKeyDown(int16_t keyCode, int16_t shift);
  /// KeyPress is raised with the character's code; the code the handler
  /// leaves is then applied: 0 discards it, Backspace deletes, a printable
  /// character replaces the selection unless the box is full.
  void DeliverKeyPress(char32_t character);
  /// KeyUp is raised with the key's code and shift state.
  void DeliverKeyUp(int16_t keyCode, int16_t shift);
  /// The box takes the focus: GotFocus.
  void DeliverGotFocus();
  /// The box loses the focus: LostFocus.
  void DeliverLostFocus();
  /// Raises Validate; false when the handler cancelled (the focus stays).
  bool DeliverValidate();
  /// Click is raised.
  void DeliverClick();
  /// DblClick is raised.
  void DeliverDblClick();
  /// Which mouse event DeliverMouse raises.
  enum class MouseAction { Down, Move, Up };
  /// MouseDown, MouseMove or MouseUp is raised with the button, shift state and position in twips.
  void DeliverMouse(MouseAction action, int16_t button, int16_t shift, float x, float y);

  /// The form's answer to SetFocus.
  std::function<void()> focusRequest;
  /// Where copy, cut and paste go; none: they do nothing.
  Clipboard* clipboard = nullptr;
  /// How many times Refresh ran.
  int RefreshCount() const { return refreshCount_; }

  /// The fixed end of the selection; the caret is its other end.
  int32_t SelectionAnchor() const;

  /// Told after every change of what the object shows.
  ChangeNotice changed;

 private:
  int32_t Length() const;
  /// Replaces count characters at start, leaves the caret at caret with
  /// nothing selected and raises Change when the text differs.
  void Replace(int32_t start, int32_t count, const std::string& insert, int32_t caret);
  void ApplyCode(int16_t code, char32_t character);
  void SelectTo(int32_t active);
  void Copy();
  void Paste();

  std::string text_;
  int32_t selStart_ = 0;
  int32_t selLength_ = 0;
  int32_t anchor_ = 0;
  int32_t maxLength_ = 0;
  int16_t alignment_ = 0;
  bool locked_ = false;
  std::string passwordChar_;
  bool hideSelection_ = true;
  StdFont font_;
  uint32_t backColor_ = kWindowBackgroundColor;
  uint32_t foreColor_ = kWindowTextColor;
  bool enabled_ = true;
  int16_t borderStyle_ = 1;
  bool causesValidation_ = true;
  StdPicture mouseIcon_;
  int16_t mousePointer_ = 0;
  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t width_ = 1215;
  int32_t height_ = 285;
  int refreshCount_ = 0;
};

}  // namespace gridkit::engine
