// SPDX-License-Identifier: MIT
#include "desktop_script.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "gridkit/host/control/send_keys.h"
#include "gridkit/host/error.h"
#include "gridkit/host/window/window_script.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_keys.h"

namespace gridkit::desktop {

namespace {

// A button by its text, else a menu or toolbar action.
void Click(DesktopWindow& window, const std::string& text) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text() == qt::ToQString(text)) {
      QTest::mouseClick(button, Qt::LeftButton);
      QCoreApplication::processEvents();
      return;
    }
  }
  if (QAction* action = window.Action(qt::ToQString(text))) {
    action->trigger();
    QCoreApplication::processEvents();
    return;
  }
  throw std::runtime_error("no button or action \"" + text + "\"");
}

// The keys go to the field chosen last (the amount when none was); the
// status bar then tells what the field holds.
void Type(DesktopWindow& window, const std::string& field, const std::string& keys) {
  qtwidgets::ControlHostWidget* target = window.Field(field);
  target->TakeFocus();
  QCoreApplication::processEvents();
  for (const host::Keystroke& key : host::ParseSendKeys(keys))
    qtwidgets::SendKeystroke(key, &window);
  QCoreApplication::processEvents();
  window.ShowStatus(window.FieldReport(field));
}

// The keys go to the lookup's dialog once the button has opened it.
void Pick(DesktopWindow& window, const std::string& keys) {
  window.LookupToolkit().setScript(host::ParseWindowScript(keys));
  Click(window, "Pick a customer\u2026");
}

void ChoosePrinter(DesktopWindow& window, const std::string& name) {
  const int index = window.Printers().findText(qt::ToQString(name));
  if (index < 0) throw std::runtime_error("no printer \"" + name + "\"");
  window.Printers().setCurrentIndex(index);
}

void Screenshot(DesktopWindow& window, const std::string& path) {
  QCoreApplication::processEvents();
  if (!window.grab().save(qt::ToQString(path), "PNG")) {
    throw std::runtime_error("cannot write the screenshot " + path);
  }
}

}  // namespace

void RunScript(DesktopWindow& window, const std::vector<ScriptStep>& script) {
  // Keys and focus need the window to be the active one.
  window.setScripted(true);
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window, 5000)) {
    throw std::runtime_error("the window did not become active");
  }
  std::string field = "Amount";
  for (const ScriptStep& step : script) {
    switch (step.kind) {
      case ScriptStep::Kind::Field:
        if (!window.Field(step.argument)) {
          throw std::runtime_error("no field \"" + step.argument + "\"");
        }
        field = step.argument;
        break;
      case ScriptStep::Kind::Click:
        // Nobody could answer the lookup's dialog in a scripted run.
        if (step.argument == "Pick a customer\u2026") {
          Pick(window, "");
          break;
        }
        Click(window, step.argument);
        break;
      case ScriptStep::Kind::Type:
        Type(window, field, step.argument);
        break;
      case ScriptStep::Kind::Printer:
        ChoosePrinter(window, step.argument);
        break;
      case ScriptStep::Kind::Pick:
        Pick(window, step.argument);
        break;
      case ScriptStep::Kind::Resize: {
        const size_t x = step.argument.find('x');
        window.resize(std::stoi(step.argument.substr(0, x)),
                      std::stoi(step.argument.substr(x + 1)));
        QCoreApplication::processEvents();
        break;
      }
      case ScriptStep::Kind::Screenshot:
        Screenshot(window, step.argument);
        break;
    }
  }
}

}  // namespace gridkit::desktop
