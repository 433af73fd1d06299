// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/qt_keys.h"

#include <QApplication>

#include <array>
#include <utility>

namespace gridkit::qtwidgets {

namespace {

// Keys that type no printable character, by their key code.
constexpr std::array<std::pair<int16_t, int>, 24> kNamedKeys{{
    {host::key::kBack, Qt::Key_Backspace},
    {host::key::kTab, Qt::Key_Tab},
    {host::key::kReturn, Qt::Key_Return},
    {host::key::kEscape, Qt::Key_Escape},
    {3, Qt::Key_Cancel},
    {16, Qt::Key_Shift},
    {17, Qt::Key_Control},
    {18, Qt::Key_Alt},
    {19, Qt::Key_Pause},
    {20, Qt::Key_CapsLock},
    {33, Qt::Key_PageUp},
    {34, Qt::Key_PageDown},
    {host::key::kEnd, Qt::Key_End},
    {host::key::kHome, Qt::Key_Home},
    {host::key::kLeft, Qt::Key_Left},
    {host::key::kUp, Qt::Key_Up},
    {host::key::kRight, Qt::Key_Right},
    {host::key::kDown, Qt::Key_Down},
    {44, Qt::Key_Print},
    {host::key::kInsert, Qt::Key_Insert},
    {host::key::kDelete, Qt::Key_Delete},
    {47, Qt::Key_Help},
    {144, Qt::Key_NumLock},
    {145, Qt::Key_ScrollLock},
}};

// The number pad's keys have codes of their own.
constexpr std::array<std::pair<int16_t, int>, 5> kPadKeys{{
    {106, Qt::Key_Asterisk},
    {107, Qt::Key_Plus},
    {109, Qt::Key_Minus},
    {110, Qt::Key_Period},
    {111, Qt::Key_Slash},
}};

// Backtab and keypad Enter fold into Tab and Return before the table lookup. F1 to F16 map to 112
// to 127, so F5 gives 116. Keypad digits map to 96 to 105 only with KeypadModifier, so keypad 7
// gives 103, while main-row digits fall through to the printable case.
int16_t CodeOf(int qtKey, Qt::KeyboardModifiers modifiers, char32_t character) {
  if (qtKey == Qt::Key_Backtab) return host::key::kTab;
  if (qtKey == Qt::Key_Enter) return host::key::kReturn;
  for (const auto& [code, key] : kNamedKeys) {
    if (key == qtKey) return code;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16) {
    return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
  }
  if (modifiers & Qt::KeypadModifier) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
      return static_cast<int16_t>(96 + (qtKey - Qt::Key_0));
    for (const auto& [code, key] : kPadKeys) {
      if (key == qtKey) return code;
    }
  }
  // A printable key: the key of the US layout that types it.
  if (qtKey >= 0x20 && qtKey <= 0x7E)
    return host::KeyForCharacter(static_cast<char32_t>(qtKey)).keyCode;
  // A key outside the ASCII printable range takes the key code of the character it typed. With
  // neither a key nor a character, the code is 0.
  return character != 0 ? host::KeyForCharacter(character).keyCode : int16_t{0};
}

}  // namespace

host::Keystroke KeystrokeOf(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  host::Keystroke keystroke;
  // Only the first code point of the event's text becomes the keystroke's character.
  const QList<uint> characters = text.toUcs4();
  // Delete types nothing, whatever text the keyboard gives it.
  if (!characters.isEmpty() && characters.front() != 0x7F) keystroke.character = characters.front();
  // The code is derived after the character, so a key Qt cannot name is still found by what it
  // typed.
  keystroke.keyCode = CodeOf(qtKey, modifiers, keystroke.character);
  if (modifiers & Qt::ShiftModifier) keystroke.shift |= host::shift::kShift;
  if (modifiers & Qt::ControlModifier) keystroke.shift |= host::shift::kCtrl;
  if (modifiers & Qt::AltModifier) keystroke.shift |= host::shift::kAlt;
  return keystroke;
}

// This reverses KeystrokeOf: the modifier bits map one to one, and the text is the single
// character when there is one.
QtKey QtKeyOf(const host::Keystroke& keystroke) {
  QtKey qt;
  if (keystroke.shift & host::shift::kShift) qt.modifiers |= Qt::ShiftModifier;
  if (keystroke.shift & host::shift::kCtrl) qt.modifiers |= Qt::ControlModifier;
  if (keystroke.shift & host::shift::kAlt) qt.modifiers |= Qt::AltModifier;
  if (keystroke.character != 0) {
    const char32_t character = keystroke.character;
    qt.text = QString::fromUcs4(&character, 1);
  }
  const int16_t code = keystroke.keyCode;
  // Shift+Tab becomes Backtab, which CodeOf reads back as Tab.
  if (code == host::key::kTab && (keystroke.shift & host::shift::kShift)) {
    qt.key = Qt::Key_Backtab;
    return qt;
  }
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) {
      qt.key = key;
      return qt;
    }
  }
  if (code >= 112 && code <= 127) {
    qt.key = Qt::Key_F1 + (code - 112);
    return qt;
  }
  // Keypad digits carry KeypadModifier so that CodeOf reads them back as 96 to 105 rather than as
  // main-row digits.
  if (code >= 96 && code <= 105) {
    qt.key = Qt::Key_0 + (code - 96);
    qt.modifiers |= Qt::KeypadModifier;
    return qt;
  }
  for (const auto& [pad, key] : kPadKeys) {
    if (pad == code) {
      qt.key = key;
      qt.modifiers |= Qt::KeypadModifier;
      return qt;
    }
  }
  // A printable key is named by what it types: its shifted character when
  // Shift gives a symbol (Qt's "!" for Shift+1), else its plain one.
  const char32_t plain = host::PlainCharacterOf(code);
  const char32_t typed = keystroke.character;
  // Qt names letter keys in upper case, so a typed 'a' gives Qt::Key_A (0x41). A typed '!' from
  // Shift+1 gives 0x21.
  if (typed >= 0x20 && typed <= 0x7E) {
    qt.key =
        (typed >= 'a' && typed <= 'z') ? static_cast<int>(typed - 0x20) : static_cast<int>(typed);
  } else if (plain != 0) {
    qt.key =
        (plain >= 'a' && plain <= 'z') ? static_cast<int>(plain - 0x20) : static_cast<int>(plain);
  } else if (typed != 0 && typed <= 0xFF) {
    qt.key = static_cast<int>(typed);
  } else {
    qt.key = Qt::Key_unknown;
  }
  return qt;
}

void SendKeystroke(const host::Keystroke& keystroke, QWidget* fallback) {
  const QtKey qt = QtKeyOf(keystroke);
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    // The target is looked up again for the release, because the press may have moved the focus,
    // as Tab does. With no focus and no fallback, the function returns without processing events.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    if (!target) return;
    QKeyEvent event(type, qt.key, qt.modifiers, qt.text);
    QApplication::sendEvent(target, &event);
  }
  // processEvents then runs whatever the handlers posted in response to the press and release.
  QCoreApplication::processEvents();
}

}  // namespace gridkit::qtwidgets
