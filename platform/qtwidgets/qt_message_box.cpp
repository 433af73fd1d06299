// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>
#include <vector>

#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qtwidgets {

namespace {

using Choice = std::pair<QMessageBox::StandardButton, host::MsgResult>;

// Each pair ties a Qt button to the answer it stands for, in the order the box lists them. Show
// relies on that order: the first pair becomes the default button and the last one answers Escape.
// For example, YesNoCancel gives Yes as the default and Cancel for Escape.
std::vector<Choice> ChoicesOf(host::MsgButtons buttons) {
  using B = QMessageBox::StandardButton;
  using R = host::MsgResult;
  switch (buttons) {
    case host::MsgButtons::OKOnly:
      return {{B::Ok, R::OK}};
    case host::MsgButtons::OKCancel:
      return {{B::Ok, R::OK}, {B::Cancel, R::Cancel}};
    case host::MsgButtons::AbortRetryIgnore:
      return {{B::Abort, R::Abort}, {B::Retry, R::Retry}, {B::Ignore, R::Ignore}};
    case host::MsgButtons::YesNoCancel:
      return {{B::Yes, R::Yes}, {B::No, R::No}, {B::Cancel, R::Cancel}};
    case host::MsgButtons::YesNo:
      return {{B::Yes, R::Yes}, {B::No, R::No}};
    case host::MsgButtons::RetryCancel:
      return {{B::Retry, R::Retry}, {B::Cancel, R::Cancel}};
  }
  // A value outside the listed cases still gets a single OK choice. The list is therefore never
  // empty, which the front() and back() calls in Show depend on.
  return {{B::Ok, R::OK}};
}

// Exclamation shows Qt's warning icon. None, and any unlisted value, shows no icon.
QMessageBox::Icon QtIconOf(host::MsgIcon icon) {
  switch (icon) {
    case host::MsgIcon::Critical:
      return QMessageBox::Critical;
    case host::MsgIcon::Question:
      return QMessageBox::Question;
    case host::MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case host::MsgIcon::Information:
      return QMessageBox::Information;
    case host::MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

host::MsgResult QtMessageBox::Show(const std::string& text, host::MsgButtons buttons,
                                   host::MsgIcon icon, const std::string& title) {
  const std::vector<Choice> choices = ChoicesOf(buttons);
  // An empty title falls back to the application's display name. The parent is a QPointer, so it
  // reads as null once that window is gone, and the box is then application-wide.
  QMessageBox box(QtIconOf(icon),
                  title.empty() ? QApplication::applicationDisplayName() : qt::ToQString(title),
                  qt::ToQString(text), QMessageBox::NoButton, parent_.data());
  for (const Choice& choice : choices)
    box.addButton(choice.first);
  box.setDefaultButton(choices.front().first);
  // Escape and the close button answer with the last button: Cancel where
  // the box has one.
  box.setEscapeButton(choices.back().first);
  // exec() returns the pressed standard button's value, which is matched back to its answer
  // through the same pairs.
  const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const Choice& choice : choices) {
    if (choice.first == pressed) return choice.second;
  }
  // A result that matches none of the pairs answers with the set's first button.
  return host::FirstButton(buttons);
}

}  // namespace gridkit::qtwidgets
