// SPDX-License-Identifier: MIT
#include "gridkit/hosting/class_factory.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <map>
#include <memory>

#include "gridkit/host/error.h"
#include "gridkit/hosting/registry.h"

namespace gridkit::hosting {

namespace {

// The servers this process has loaded, by file: the platform's part of
// hosting, as the loader of in-process servers keeps it.
std::map<QString, std::unique_ptr<QPluginLoader>>& Loaded() {
  // A loader is kept for the life of the process, keyed by the path ServerPath gives, so each
  // server file is loaded once.
  static std::map<QString, std::unique_ptr<QPluginLoader>> loaded;
  return loaded;
}

[[noreturn]] void CannotCreate(const QString& identifier, const QString& why) {
  throw host::Error(host::err::kCannotCreateObject,
                    host::StandardErrorText(host::err::kCannotCreateObject) + " " +
                        QString("'%1': %2").arg(identifier, why).toStdString());
}

[[noreturn]] void NotAServer(const QString& server, const QString& why) {
  throw host::Error(host::err::kFileNotFound,
                    QString("%1 is not a gridkit class server: %2").arg(server, why).toStdString());
}

}  // namespace

QStringList ServedIdentifiers(const QString& server) {
  // The plugin metadata is read without loading the library. The file must carry the class-server
  // interface and list at least one identifier, and each failure raises kFileNotFound with its
  // reason.
  if (!QFileInfo(server).isFile()) NotAServer(server, "no such file");
  const QJsonObject metadata = QPluginLoader(server).metaData();
  if (metadata.isEmpty()) NotAServer(server, "it carries no plugin metadata");
  if (metadata.value("IID").toString() != GRIDKIT_CLASS_SERVER_IID) {
    NotAServer(server, "its interface is " + metadata.value("IID").toString());
  }
  QStringList identifiers;
  for (const QJsonValue& identifier :
       metadata.value("MetaData").toObject().value("identifiers").toArray()) {
    identifiers << identifier.toString();
  }
  if (identifiers.isEmpty()) NotAServer(server, "it lists no identifiers");
  return identifiers;
}

ClassServer& LoadServer(const QString& server) {
  const QString key = ServerPath(server);
  auto& loaded = Loaded();
  auto found = loaded.find(key);
  if (found == loaded.end()) {
    // The metadata is checked before loading, and a loader is stored only after load() succeeds,
    // so a failed file leaves no entry in Loaded.
    ServedIdentifiers(key);
    auto loader = std::make_unique<QPluginLoader>(key);
    if (!loader->load()) NotAServer(server, loader->errorString());
    found = loaded.emplace(key, std::move(loader)).first;
  }
  auto* classes = qobject_cast<ClassServer*>(found->second->instance());
  // A root object that is not a ClassServer gets its library unloaded and its entry dropped, so a
  // later call starts afresh.
  if (!classes) {
    found->second->unload();
    loaded.erase(found);
    NotAServer(server, "its root object is no class server");
  }
  return *classes;
}

QStringList LoadedServers() {
  QStringList files;
  for (const auto& [file, loader] : Loaded())
    files << file;
  return files;
}

}  // namespace gridkit::hosting

namespace gridkit {

QObject* CreateObject(const QString& identifier) {
  using namespace hosting;
  std::optional<Registration> registered;
  try {
    // Registry errors are rewrapped as "cannot create" with the identifier. An empty result means
    // the identifier is not registered.
    registered = RegisteredServer(identifier);
  } catch (const host::Error& error) {
    CannotCreate(identifier, QString::fromStdString(error.Description()));
  }
  if (!registered) CannotCreate(identifier, "no class of this identifier is registered");
  ClassServer* classes = nullptr;
  try {
    classes = &LoadServer(registered->server);
  } catch (const host::Error& error) {
    CannotCreate(identifier, QString::fromStdString(error.Description()));
  }
  // The instance is asked for with the registered identifier, which may differ from the one the
  // caller gave. A null result means the server does not serve it.
  QObject* object = classes->CreateInstance(registered->identifier, CurrentHostServices());
  if (!object) CannotCreate(identifier, "its server " + registered->server + " does not serve it");
  return object;
}

int FreeUnusedLibraries() {
  int unloaded = 0;
  auto& loaded = hosting::Loaded();
  // Each server whose root object is not a ClassServer, or has no live objects, is unloaded and
  // dropped. erase returns the next entry, so the loop continues from there, and the number
  // unloaded is returned.
  for (auto it = loaded.begin(); it != loaded.end();) {
    auto* classes = qobject_cast<hosting::ClassServer*>(it->second->instance());
    if (classes && classes->LiveObjects() > 0) {
      ++it;
      continue;
    }
    it->second->unload();
    it = loaded.erase(it);
    ++unloaded;
  }
  return unloaded;
}

}  // namespace gridkit
