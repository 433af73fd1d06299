// SPDX-License-Identifier: MIT
#include "own_connection.h"

#include <atomic>

#include "gridkit/host/error.h"

namespace gridkit::qt {

void WithOwnConnection(const QString& driver, const std::function<void(QSqlDatabase&)>& work) {
  // The atomic counter gives each call in the process a distinct name, even across threads.
  static std::atomic<quint64> next{0};
  const QString name = QStringLiteral("gridkit-connection-%1").arg(++next);
  {
    // Scoped so that this handle is gone before removeDatabase runs on the normal path.
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
    if (!db.isValid()) {
      // On each failure path the handle is dropped first and the name removed before raising.
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
      throw host::Error(host::err::kCannotCreateObject,
                        "The Qt SQL driver " + driver.toStdString() + " is not available");
    }
    try {
      work(db);
    } catch (...) {
      db.close();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
      throw;
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

}  // namespace gridkit::qt
