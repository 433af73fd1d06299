// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "gridkit/hosting/class_server.h"
#include "gridkit/hosting_export.h"

namespace gridkit {

/// A new object of the class registered under the identifier
/// ("Pormanta.ExcelPosting"), made by its server, which is loaded once. The
/// caller owns the object (give it a parent, or delete it); a global class
/// (Kestrova.Class1) has one instance, owned by the application, and every
/// call returns it. Raises host::Error 429 naming the identifier when no server
/// is registered for it, the server cannot be loaded, or it does not serve it.
GRIDKIT_HOSTING_EXPORT QObject* CreateObject(const QString& identifier);

/// Unloads every loaded server that has no live object; returns how many.
GRIDKIT_HOSTING_EXPORT int FreeUnusedLibraries();

}  // namespace gridkit

namespace gridkit::hosting {

/// What a server file says it serves, read from its plugin metadata without
/// running it. Raises host::Error when the file is not a class server.
GRIDKIT_HOSTING_EXPORT QStringList ServedIdentifiers(const QString& server);

/// The server loaded from a file (loaded now when it is not yet); raises
/// host::Error when it cannot be.
GRIDKIT_HOSTING_EXPORT ClassServer& LoadServer(const QString& server);

/// The files of the servers loaded now.
GRIDKIT_HOSTING_EXPORT QStringList LoadedServers();

}  // namespace gridkit::hosting
