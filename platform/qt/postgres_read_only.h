// SPDX-License-Identifier: MIT
#pragma once
// Reading a PostgreSQL query through Qt SQL without letting it write.
// Internal to the adapter.

#include <QSqlDatabase>
#include <functional>
#include <string>

namespace gridkit::qt {

// Runs read(): sql must be one statement (the server's extended protocol
// parses it and refuses several), and it runs inside BEGIN READ ONLY ...
// ROLLBACK, checked read-only before reading. Raises host::Error with the
// server's message otherwise.
void ReadPostgresReadOnly(QSqlDatabase& db, const std::string& sql,
                          const std::function<void()>& read);

}  // namespace gridkit::qt
