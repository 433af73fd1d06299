// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/qt_window_toolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

#include "gridkit/platform/qt/regional_settings_qt.h"
#include "gridkit/platform/qtwidgets/qt_keys.h"
#include "gridkit/platform/qtwidgets/qt_window.h"

namespace gridkit::qtwidgets {

namespace {

// A left click at a point of the widget, pressed and released.
void ClickAt(QWidget* widget, const QPoint& at) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
  QCoreApplication::processEvents();
}

// The person's action as the real events of the widgets.
void PlayOnWidgets(QtWindow& window, const host::WindowAction& action) {
  struct Visitor {
    QtWindow& window;
    // To the widget that has the dialog's focus, whichever window the
    // platform made active.
    void operator()(const host::Keystroke& key) const {
      QWidget* target = window.ViewOf(window.FocusedName());
      if (!target) target = &window.Dialog();
      const QtKey qt = QtKeyOf(key);
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, qt.key, qt.modifiers, qt.text);
        QApplication::sendEvent(target, &event);
      }
      QCoreApplication::processEvents();
    }
    void operator()(const host::FocusOnAction& focus) const {
      QWidget* view = window.ViewOf(focus.name);
      if (!view) {
        window.FocusOn(focus.name);  // no such constituent: the window says so
        return;
      }
      view->setFocus(Qt::OtherFocusReason);
      // The focus moves even when the platform keeps the window inactive.
      window.PersonFocused(view);
      QCoreApplication::processEvents();
    }
    void operator()(const host::ClickRowAction& click) const {
      auto* table = qobject_cast<QTableWidget*>(window.ViewOf(window.FirstGridName()));
      const int modelRow = click.row - 1;
      if (!table || modelRow < 0 || modelRow >= table->rowCount()) {
        window.ClickRow(window.FirstGridName(), click.row);  // no such row on screen
        return;
      }
      // The row is laid out and scrolled into view before it is clicked.
      QCoreApplication::processEvents();
      const QModelIndex index = table->model()->index(modelRow, 0);
      table->scrollTo(index);
      QCoreApplication::processEvents();
      const QRect cell = table->visualRect(index);
      ClickAt(table->viewport(), cell.center());
    }
    void operator()(const host::CloseAction&) const {
      window.Dialog().close();
      QCoreApplication::processEvents();
    }
  };
  std::visit(Visitor{window}, action);
}

}  // namespace

QtWindowToolkit::QtWindowToolkit(host::MessageBox& messages)
    : QtWindowToolkit(messages, qt::RegionalSettingsForLocale("")) {}

QtWindowToolkit::QtWindowToolkit(host::MessageBox& messages, host::RegionalSettings regional)
    : messages_(messages), regional_(std::move(regional)) {}

std::unique_ptr<host::DialogWindow> QtWindowToolkit::NewWindow(const host::WindowDesign& design) {
  auto window = std::make_unique<QtWindow>(design, messages_);
  window->setKeepUnloadSnapshot(keepSnapshots_);
  window->onShown = [this](QtWindow& shown) {
    if (script_) Play(shown);
  };
  return window;
}

void QtWindowToolkit::Play(QtWindow& window) const {
  for (const host::WindowAction& action : *script_) {
    if (!window.Showing() || !window.Loaded()) return;
    PlayOnWidgets(window, action);
  }
  if (window.Showing() && window.Loaded())
    PlayOnWidgets(window, host::Keystroke{host::key::kEscape, 0, U'\x1b'});
  if (window.Showing() && window.Loaded()) PlayOnWidgets(window, host::CloseAction{});
  if (window.Showing() && window.Loaded()) window.Unload();
}

}  // namespace gridkit::qtwidgets
