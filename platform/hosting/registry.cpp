// SPDX-License-Identifier: MIT
#include "gridkit/hosting/registry.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include "gridkit/host/error.h"

namespace gridkit::hosting {

namespace {

// The file's layout is {"classes": {identifier: {"server": path}}}.
constexpr const char* kClasses = "classes";
constexpr const char* kServer = "server";

// Raises a path/file access error whose text names the registry file and the problem.
[[noreturn]] void RegistryFault(const QString& file, const QString& what) {
  throw host::Error(host::err::kPathFileAccess,
                    QString("registry %1: %2").arg(file, what).toStdString());
}

}  // namespace

QString ServerPath(const QString& server) {
  // canonicalFilePath resolves links but is empty for a file that does not exist. The code then
  // falls back to the absolute path, so a deleted server still matches its entry.
  const QString canonical = QFileInfo(server).canonicalFilePath();
  return canonical.isEmpty() ? QFileInfo(server).absoluteFilePath() : canonical;
}

QString Registry::UserFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         "/gridkit/registry.json";
}

QString Registry::SystemFile() {
  // dladdr finds the shared library that holds this function. The system registry is located
  // relative to that library's folder, and the result is empty when dladdr cannot tell.
  Dl_info info{};
  // This very function lies in the hosting library, in PREFIX/LIBDIR.
  if (dladdr(reinterpret_cast<void*>(&Registry::SystemFile), &info) == 0 ||
      info.dli_fname == nullptr) {
    return {};
  }
  const QDir libraries = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir();
  return QDir::cleanPath(libraries.filePath(GRIDKIT_SYSTEM_REGISTRY_FROM_LIBDIR));
}

QMap<QString, QString> Registry::Entries() const {
  QFile file(file_);
  // A missing file reads as no entries; an unreadable, non-JSON or malformed file raises.
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) RegistryFault(file_, file.errorString());
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) {
    RegistryFault(file_,
                  QString("not JSON (%1 at offset %2)").arg(error.errorString()).arg(error.offset));
  }
  const QJsonValue classes = document.object().value(kClasses);
  if (!document.isObject() || !classes.isObject()) {
    RegistryFault(file_, "has no \"classes\" object");
  }
  QMap<QString, QString> entries;
  const QJsonObject table = classes.toObject();
  for (auto it = table.begin(); it != table.end(); ++it) {
    const QString server = it.value().toObject().value(kServer).toString();
    // An entry without a server string, such as one whose value is not an object, raises and names
    // its identifier.
    if (server.isEmpty()) RegistryFault(file_, it.key() + " names no server");
    entries.insert(it.key(), server);
  }
  return entries;
}

void Registry::Add(const QStringList& identifiers, const QString& server) const {
  QMap<QString, QString> entries = Entries();
  const QString path = ServerPath(server);
  // QMap::insert replaces, so adding an identifier again moves it to this server; the whole file
  // is then rewritten.
  for (const QString& identifier : identifiers)
    entries.insert(identifier, path);
  Write(entries);
}

QStringList Registry::Remove(const QString& server) const {
  QMap<QString, QString> entries = Entries();
  const QString path = ServerPath(server);
  QStringList removed;
  for (auto it = entries.begin(); it != entries.end();) {
    // Stored paths are normalized again before comparing, so another spelling of the same file
    // still matches.
    if (ServerPath(it.value()) == path) {
      removed << it.key();
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
  // The file is rewritten only when something was removed.
  if (!removed.isEmpty()) Write(entries);
  return removed;
}

void Registry::Write(const QMap<QString, QString>& entries) const {
  QJsonObject table;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    table.insert(it.key(), QJsonObject{{kServer, it.value()}});
  }
  if (!QDir().mkpath(QFileInfo(file_).absolutePath())) {
    RegistryFault(file_, "cannot make its folder");
  }
  // QSaveFile writes to a temporary file and replaces the registry only on commit, so a failure
  // leaves the old file whole.
  QSaveFile file(file_);
  if (!file.open(QIODevice::WriteOnly)) RegistryFault(file_, file.errorString());
  file.write(QJsonDocument(QJsonObject{{kClasses, table}}).toJson(QJsonDocument::Indented));
  if (!file.commit()) RegistryFault(file_, file.errorString());
}

std::optional<Registration> RegisteredServer(const QString& identifier) {
  // The user file is searched first, and the first file with any match wins, so a case-insensitive
  // user entry shadows an exact system one.
  for (const QString& file : {Registry::UserFile(), Registry::SystemFile()}) {
    if (file.isEmpty()) continue;
    const QMap<QString, QString> entries = Registry(file).Entries();
    const auto exact = entries.constFind(identifier);
    if (exact != entries.cend()) return Registration{exact.key(), exact.value()};
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
      // Without an exact key, the first key in sorted order that differs only in case is taken,
      // and its registered spelling is returned.
      if (it.key().compare(identifier, Qt::CaseInsensitive) == 0) {
        return Registration{it.key(), it.value()};
      }
    }
  }
  return std::nullopt;
}

QMap<QString, QString> RegisteredClasses() {
  QMap<QString, QString> classes;
  // System entries are loaded first so that user entries for the same identifier replace them.
  if (const QString system = Registry::SystemFile(); !system.isEmpty()) {
    classes = Registry(system).Entries();
  }
  const QMap<QString, QString> user = Registry(Registry::UserFile()).Entries();
  for (auto it = user.begin(); it != user.end(); ++it)
    classes.insert(it.key(), it.value());
  return classes;
}

}  // namespace gridkit::hosting
