// SPDX-License-Identifier: MIT
// A customer picked from an SQLite table with the lookup's modal pick-list:
// typing the start of a code (or, in the second box, of a name) finds the
// row, Enter or a click picks it, Escape cancels.
//   lookup-sqlite DB.sqlite          a person picks
//   lookup-sqlite DB.sqlite KEYS     KEYS are typed into the list, then Enter
// (the second form runs offscreen, QT_QPA_PLATFORM=offscreen, for a test).

#include <QApplication>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <cstdio>

#include <gridkit/host/error.h>
#include <gridkit/widgets/pick_row.h>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: lookup-sqlite DB.sqlite [KEYS]\n");
    return 2;
  }
  QApplication application(argc, argv);
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
  db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
  db.setConnectOptions("QSQLITE_OPEN_READONLY");
  if (!db.open()) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 2;
  }
  if (argc == 3) {
    // Stands in for the person: once the list shows, type and press Enter.
    const QString keys = QString::fromLocal8Bit(argv[2]);
    auto* typist = new QTimer(&application);
    QObject::connect(typist, &QTimer::timeout, [typist, keys] {
      QWidget* focused = QApplication::focusWidget();
      if (!QApplication::activeModalWidget() || !focused) return;
      typist->stop();
      auto press = [focused](int key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(focused, &down);
        QApplication::sendEvent(focused, &up);
      };
      for (const QChar c : keys)
        press(c.toUpper().unicode(), QString(c));
      press(Qt::Key_Return, "\r");
    });
    typist->start(20);
  }

  QSqlQuery query("SELECT code, name, city FROM customers ORDER BY code", db);
  try {
    // The answer: the code, "-", the name (Retfldno2, the second column).
    const std::optional<QString> picked =
        gridkit::widgets::pickRow(query, {.frmcap = "Customers", .Retfldno2 = 2});
    std::printf("%s\n", picked ? qPrintable(*picked) : "(cancelled)");
    return 0;
  } catch (const gridkit::host::Error& error) {
    std::fprintf(stderr, "the lookup failed: %s\n", error.Description().c_str());
    return 1;
  }
}
