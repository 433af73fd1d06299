// SPDX-License-Identifier: MIT
// Keystrokes and Qt key events: a scripted key and the event a keyboard
// sends for it are the same keystroke to the pipeline.

#include "gridkit/platform/qtwidgets/qt_keys.h"

#include <gtest/gtest.h>

#include "gridkit/host/control/send_keys.h"

namespace gridkit::qtwidgets {
namespace {

TEST(QtKeysTest, EveryScriptedKeyGoesThroughAQtEventUnchanged) {
  const std::string script =
      "aZ09 .,-=;'/[]\\`!@#$%^&*()_+{{}{}}<>?:\"|~"
      "{home}{end}{left}{right}{up}{down}{del}{ins}{bs}{tab}{enter}{esc}{pgup}{pgdn}"
      "{F1}{F12}{F16}^v^c^x+{ins}+{tab}+{left}%a"
      "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // é, the euro sign, an emoji
  for (const host::Keystroke& key : host::ParseSendKeys(script)) {
    const QtKey qt = QtKeyOf(key);
    const host::Keystroke back = KeystrokeOf(qt.key, qt.modifiers, qt.text);
    EXPECT_EQ(back, key) << "code " << key.keyCode << " shift " << key.shift << " character "
                         << static_cast<uint32_t>(key.character);
  }
}

TEST(QtKeysTest, KeyboardEventsAsQtSendsThem) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    host::Keystroke expected;
  };
  const Case cases[] = {
      // Delete comes with DEL as its text on X11; it types nothing.
      {Qt::Key_Delete, {}, QString(QChar(0x7F)), {host::key::kDelete, 0, 0}},
      // Shift+Tab arrives as Backtab.
      {Qt::Key_Backtab, Qt::ShiftModifier, "\t", {host::key::kTab, 1, 9}},
      // The number pad's keys have codes of their own.
      {Qt::Key_5, Qt::KeypadModifier, "5", {101, 0, '5'}},
      {Qt::Key_Period, Qt::KeypadModifier, ".", {110, 0, '.'}},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", {host::key::kReturn, 0, 13}},
      // A letter of another layout types itself on a key of no US code.
      {Qt::Key_Eacute, {}, QString::fromUtf8("\xC3\xA9"), {host::key::kPacket, 0, 0xE9}},
      {Qt::Key_Shift, Qt::ShiftModifier, "", {16, 1, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeystrokeOf(c.key, c.modifiers, c.text), c.expected) << c.key;
}

}  // namespace
}  // namespace gridkit::qtwidgets
