// SPDX-License-Identifier: MIT
// The controls as Qt widgets: a typed key to valueChanged in Feskadel beside
// a QLineEdit with a QDoubleValidator to its textChanged read as a number;
// and a form of 100 controls loaded from a .ui file with QUiLoader beside
// the same form of 100 QLineEdits, in one run.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QTest>
#include <QUiLoader>
#include <QVBoxLayout>
#include <stdexcept>

#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/widgets/feskadel.h"

namespace {

using namespace gridkit;

void Show(QWidget& window) {
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) throw std::runtime_error("window not active");
}

// One iteration: a digit typed and taken back, each giving a new value.
void BM_KeyToValueChanged_QLineEdit(benchmark::State& state) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  edit->setValidator(new QDoubleValidator(edit));
  int64_t values = 0;
  QObject::connect(edit, &QLineEdit::textChanged, [&](const QString& text) {
    benchmark::DoNotOptimize(text.toDouble());
    ++values;
  });
  Show(window);
  edit->setFocus();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    QTest::keyClick(edit, Qt::Key_1);
    QTest::keyClick(edit, Qt::Key_Backspace);
  }
  if (values != state.iterations() * 2) throw std::runtime_error("a key was lost");
  state.counters["keys"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 2), benchmark::Counter::kIsRate);
}

void BM_KeyToValueChanged_Feskadel(benchmark::State& state) {
  host::ScriptedMessageBox messages;
  QWidget window;
  qtwidgets::QtForm form(&window, messages);
  auto* amount = new widgets::Feskadel(&window);
  int64_t values = 0;
  QObject::connect(amount, &widgets::Feskadel::valueChanged, [&](double) { ++values; });
  Show(window);
  amount->TakeFocus();
  QCoreApplication::processEvents();
  QWidget* box = QApplication::focusWidget();
  // The focus entry shows ".00"; the caret stands before the point.
  QTest::keyClick(box, Qt::Key_Home);
  for (auto _ : state) {
    QTest::keyClick(box, Qt::Key_1);
    QTest::keyClick(box, Qt::Key_Backspace);
  }
  if (values != state.iterations() * 2) throw std::runtime_error("a value change was lost");
  state.counters["keys"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 2), benchmark::Counter::kIsRate);
}

constexpr int kControls = 100;
const char* const kClasses[] = {"gridkit::widgets::Feskadel",  "gridkit::widgets::Gorlunde",
                                "gridkit::widgets::Number",    "gridkit::widgets::mcontrol",
                                "gridkit::widgets::GenNumber", "gridkit::widgets::Mirvalo"};

// A form of kControls widgets in a vertical layout, each with one property
// set, as Designer saves it.
QByteArray FormOf(bool gridkit) {
  QByteArray ui = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
<layout class="QVBoxLayout" name="layout">)";
  for (int i = 0; i < kControls; ++i) {
    const QByteArray name = "c" + QByteArray::number(i);
    const QByteArray cls = gridkit ? kClasses[i % 6] : "QLineEdit";
    const QByteArray property = gridkit ? "<property name=\"Enabled\"><bool>true</bool></property>"
                                        : "<property name=\"enabled\"><bool>true</bool></property>";
    ui += "<item><widget class=\"" + cls + "\" name=\"" + name + "\">" + property +
          "</widget></item>";
  }
  ui += "</layout></widget></ui>";
  return ui;
}

void LoadForms(benchmark::State& state, bool gridkit) {
  host::ScriptedMessageBox messages;
  QWidget host;
  qtwidgets::QtForm form(&host, messages);
  QUiLoader loader;
  loader.addPluginPath(GRIDKIT_DESIGNER_PLUGIN_DIR);
  const QByteArray ui = FormOf(gridkit);
  for (auto _ : state) {
    QBuffer buffer;
    buffer.setData(ui);
    buffer.open(QIODevice::ReadOnly);
    QWidget* loaded = loader.load(&buffer, &host);
    if (!loaded || loaded->children().size() < kControls) throw std::runtime_error("not loaded");
    delete loaded;
  }
  state.counters["controls"] = kControls;
}

void BM_FormOf100Controls_QLineEdit(benchmark::State& state) {
  LoadForms(state, false);
}
void BM_FormOf100Controls_Gridkit(benchmark::State& state) {
  LoadForms(state, true);
}

}  // namespace

BENCHMARK(BM_KeyToValueChanged_QLineEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyToValueChanged_Feskadel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FormOf100Controls_QLineEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormOf100Controls_Gridkit)->Unit(benchmark::kMillisecond);
