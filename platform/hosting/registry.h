// SPDX-License-Identifier: MIT
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "gridkit/hosting_export.h"

namespace gridkit::hosting {

/// One registry file: which server serves each class identifier. Plain JSON a
/// person can read, written whole to a new file that then replaces the old,
/// so a reader never sees half of it:
///   {"classes": {"Pormanta.ExcelPosting": {"server": "/usr/.../libgridkit_pormanta_server.so"}}}
class GRIDKIT_HOSTING_EXPORT Registry {
 public:
  /// The registry kept in this JSON file.
  explicit Registry(QString file) : file_(std::move(file)) {}

  /// The user's: $XDG_DATA_HOME/gridkit/registry.json (~/.local/share when
  /// unset). It wins over the system's.
  static QString UserFile();
  /// The system's, under the install prefix this library lies in:
  /// PREFIX/share/gridkit/registry.json.
  static QString SystemFile();

  /// The file.
  const QString& File() const { return file_; }
  /// Identifier to server path; empty when the file does not exist. Raises
  /// host::Error when it exists and cannot be read as a registry.
  QMap<QString, QString> Entries() const;
  /// Registers the identifiers as served by server, replacing their earlier entries.
  void Add(const QStringList& identifiers, const QString& server) const;
  /// Removes the entries of this server; returns the identifiers removed.
  QStringList Remove(const QString& server) const;

 private:
  void Write(const QMap<QString, QString>& entries) const;

  QString file_;
};

/// How a server's file is known in a registry and among the loaded servers:
/// its canonical path (its absolute path while it does not exist).
GRIDKIT_HOSTING_EXPORT QString ServerPath(const QString& server);

/// A class's registration: its identifier and the server that serves it.
struct Registration {
  QString identifier;  ///< as registered
  /// The server's file.
  QString server;
};

/// The server registered for an identifier, the user's registry first. The
/// identifier matches without regard to case, as the platform's do; one
/// spelled exactly so wins.
GRIDKIT_HOSTING_EXPORT std::optional<Registration> RegisteredServer(const QString& identifier);

/// Every registered class, the user's entries over the system's.
GRIDKIT_HOSTING_EXPORT QMap<QString, QString> RegisteredClasses();

}  // namespace gridkit::hosting
