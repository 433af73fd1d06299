// SPDX-License-Identifier: MIT
// A form made in Qt Designer with the six gridkit controls, built with uic
// (CMake's AUTOUIC) against the installed package, its signals connected in
// code.
//
//   designer-form                 shows the form
//   designer-form --type KEYS     types KEYS into the code box, prints each
//                                 control's state and quits (offscreen too)

#include <QApplication>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include "ui_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  Ui::OrderForm ui;
  ui.setupUi(&window);

  QTextStream out(stdout);
  // The amount drives the progress bar: a Qt signal with the new value.
  QObject::connect(ui.amount, &gridkit::widgets::Feskadel::valueChanged, [&](double value) {
    ui.progress->setValue(std::min(ui.progress->Max(), static_cast<int>(value)));
  });
  // A by-reference argument: the code box takes its letters in capitals.
  QObject::connect(ui.code, &gridkit::widgets::mcontrol::KeyPress, [](short& keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii = static_cast<short>(keyAscii - 'a' + 'A');
  });
  // A control's errors arrive as a signal.
  QObject::connect(ui.quantity, &gridkit::widgets::ControlWidgetBase::errorRaised,
                   [&](int number, const QString& description) {
                     out << "quantity error " << number << ": " << description << Qt::endl;
                   });
  QObject::connect(ui.save, &QPushButton::clicked, [&] {
    const QVariantMap saved = ui.amount->saveProperties();
    out << "saved " << saved.keys().join(',') << Qt::endl;
  });

  const QStringList arguments = app.arguments();
  const qsizetype typed = arguments.indexOf("--type");
  window.show();
  if (typed < 0) return app.exec();

  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  ui.code->TakeFocus();
  QTest::keyClicks(QApplication::focusWidget(), arguments.value(typed + 1));
  ui.amount->setText("150");
  ui.quantity->setValue(123456789);
  ui.save->click();
  out << "amount " << ui.amount->Text() << ' ' << ui.amount->Value() << Qt::endl;
  out << "price " << ui.price->Text() << ' ' << ui.price->Value() << Qt::endl;
  out << "quantity " << ui.quantity->Text() << Qt::endl;
  out << "code " << ui.code->text() << Qt::endl;
  // The boxes show the value in the form's pattern: whole part, decimals.
  auto& boxes = ui.weight->control();
  out << "weight " << ui.weight->Value() << ' ' << QString::fromStdString(boxes.txtInt().Text())
      << '.' << QString::fromStdString(boxes.txtDec().Text()) << ' ' << ui.weight->Size()
      << Qt::endl;
  out << "progress " << ui.progress->Value() << '/' << ui.progress->Max() << Qt::endl;
  return 0;
}
