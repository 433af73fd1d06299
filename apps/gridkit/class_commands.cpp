// SPDX-License-Identifier: MIT
#include "class_commands.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>

#include "command_line.h"
#include "command_operands.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/hosting/class_factory.h"
#include "gridkit/hosting/registry.h"
#include "gridkit/hosting/type_library.h"
#include "gridkit/platform/qtwidgets/widget_session.h"
#include "script_services.h"
#include "usage_text.h"

namespace gridkit::cli {

namespace {

struct RegistryCommand {
  std::vector<std::string> servers;
  hosting::Registry registry{{}};
  bool help = false;
};

// Help is read before the operands are checked, so help needs no SERVER. The registry file
// defaults to the user's, --system picks the system's and --registry FILE names one; giving both
// of the last two is refused.
RegistryCommand ReadRegistryCommand(std::span<const std::string> args, const char* verb) {
  const CommandOperands split = SplitOperands(args);
  const CommandOptions options(split.options, {"registry"}, {}, {"system"});
  RegistryCommand command;
  command.help = options.HelpAsked();
  if (command.help) return command;
  if (split.operands.empty()) {
    throw apps::UsageError(std::string(verb) + " takes one or more SERVER files");
  }
  if (options.Has("system") && options.Has("registry")) {
    throw apps::UsageError("give --system or --registry FILE, not both");
  }
  command.servers = split.operands;
  QString file = hosting::Registry::UserFile();
  if (options.Has("system")) file = hosting::Registry::SystemFile();
  if (options.Has("registry")) file = QString::fromStdString(options.Get("registry"));
  // An empty name means no registry file was found, which is an input error rather than a file to
  // create.
  if (file.isEmpty()) throw apps::InputError("the system's registry cannot be found");
  command.registry = hosting::Registry(file);
  return command;
}

}  // namespace

int RunRegisterCommand(std::span<const std::string> args, std::ostream& out) {
  const RegistryCommand command = ReadRegistryCommand(args, "register");
  if (command.help) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  for (const std::string& file : command.servers) {
    // The absolute path is registered, so the entry does not depend on the working directory.
    const QString server = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
    // The server's metadata says what it serves; the server itself must
    // agree before anything is written.
    const QStringList listed = hosting::ServedIdentifiers(server);
    const QStringList served = hosting::LoadServer(server).Identifiers();
    // QStringList equality compares order as well as contents. A mismatch throws at once, and
    // servers earlier in the list stay registered.
    if (listed != served) {
      throw apps::InputError(file + ": its metadata lists " + listed.join(", ").toStdString() +
                             " but it serves " + served.join(", ").toStdString());
    }
    command.registry.Add(served, server);
    for (const QString& identifier : served) {
      out << "registered " << identifier.toStdString() << " in "
          << command.registry.File().toStdString() << "\n";
    }
  }
  return apps::kExitCompleted;
}

int RunUnregisterCommand(std::span<const std::string> args, std::ostream& out) {
  const RegistryCommand command = ReadRegistryCommand(args, "unregister");
  if (command.help) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  for (const std::string& file : command.servers) {
    // The path is passed as given. An empty result means nothing was removed, and that is reported
    // rather than treated as an error.
    const QStringList removed = command.registry.Remove(QString::fromStdString(file));
    if (removed.isEmpty()) {
      out << file << " has no entry in " << command.registry.File().toStdString() << "\n";
    }
    for (const QString& identifier : removed) {
      out << "unregistered " << identifier.toStdString() << "\n";
    }
  }
  return apps::kExitCompleted;
}

int RunClassesCommand(std::span<const std::string> args, std::ostream& out) {
  const CommandOptions options(args, {});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  // QMap iterates in key order, so the classes print sorted by identifier.
  const QMap<QString, QString> classes = hosting::RegisteredClasses();
  int width = 0;
  // Padding each identifier to the longest one plus two lines up the server column.
  for (const QString& identifier : classes.keys())
    width = std::max(width, int(identifier.size()));
  for (auto it = classes.begin(); it != classes.end(); ++it) {
    out << it.key().leftJustified(width + 2).toStdString() << it.value().toStdString();
    // Marks registrations whose server file no longer exists.
    if (!QFileInfo::exists(it.value())) out << "  (missing)";
    out << "\n";
  }
  return apps::kExitCompleted;
}

int RunTypelibCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandOperands split = SplitOperands(args);
  const CommandOptions options(split.options, {});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  if (split.operands.size() != 1) throw apps::UsageError("typelib takes one IDENTIFIER");
  const QString identifier = QString::fromStdString(split.operands.front());
  // The session lives until the command returns, which covers both creating and deleting the
  // object.
  const qtwidgets::WidgetSession session;
  // A stream with no buffer is passed as the answer input and marked as not a terminal. Any box
  // raised while the object is created is answered without reading, and its text goes to err.
  std::istream none(nullptr);
  hosting::UseHostServices(MakeCommandLineServices({}, {none, false}, err));
  QObject* object = CreateObject(identifier);
  QJsonObject library = hosting::TypeLibrary(object);
  const std::optional<hosting::Registration> registered = hosting::RegisteredServer(identifier);
  // The registered name and server are used when a registration is found. Otherwise the identifier
  // is kept as typed and the server is left empty.
  library.insert("identifier", registered ? registered->identifier : identifier);
  library.insert("server", registered ? registered->server : QString());
  // A global class's one instance stays the application's.
  if (!object->parent()) delete object;
  // Host services are cleared once the object has been described and, when it has no parent,
  // deleted.
  hosting::UseHostServices(nullptr);
  // Writes the type library as indented JSON, with the identifier and server fields added.
  out << QJsonDocument(library).toJson(QJsonDocument::Indented).toStdString();
  return apps::kExitCompleted;
}

}  // namespace gridkit::cli
