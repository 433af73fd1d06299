// SPDX-License-Identifier: MIT
#pragma once
// Keystrokes as Qt's key events and back: a real key event enters the key
// pipeline as the keystroke the headless form would get for the same key,
// and a scripted keystroke becomes the key event a keyboard would send.

#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include "gridkit/host/control/key_codes.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// A Qt key event's key, modifiers and text.
struct QtKey {
  /// The Qt::Key.
  int key = 0;
  /// The modifiers held.
  Qt::KeyboardModifiers modifiers;
  /// The text the key types; empty for none.
  QString text;
};

GRIDKIT_PLATFORM_QTWIDGETS_EXPORT host::Keystroke KeystrokeOf(int qtKey,
                                                              Qt::KeyboardModifiers modifiers,
                                                              const QString& text);
inline host::Keystroke KeystrokeOf(const QKeyEvent& event) {
  return KeystrokeOf(event.key(), event.modifiers(), event.text());
}
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT QtKey QtKeyOf(const host::Keystroke& keystroke);

/// Sends the keystroke's press and release to the widget with the focus (or
/// to fallback when none has it), as a keyboard would, then lets posted
/// events run. The modifiers are held, not pressed: "{shift+right}" is one
/// keystroke, with no key event of the Shift key of its own.
GRIDKIT_PLATFORM_QTWIDGETS_EXPORT void SendKeystroke(const host::Keystroke& keystroke,
                                                     QWidget* fallback = nullptr);

}  // namespace gridkit::qtwidgets
