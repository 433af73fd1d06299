// SPDX-License-Identifier: MIT
#pragma once
// A Qt SQL connection of the adapter's own for the length of one call,
// under a name no other connection has. Internal to the adapter.

#include <QSqlDatabase>
#include <functional>

namespace gridkit::qt {

// Raises host::Error when Qt has no such driver; the connection is removed
// afterwards, whatever work raised.
void WithOwnConnection(const QString& driver, const std::function<void(QSqlDatabase&)>& work);

}  // namespace gridkit::qt
