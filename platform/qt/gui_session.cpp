// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/gui_session.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <string>
#include <vector>

#include "gridkit/host/error.h"

namespace gridkit::qt {

namespace {

// Qt wants a private runtime folder and complains on stderr when the
// session (a root shell, a service) has none; the kit gives it its own.
void EnsureRuntimeFolder() {
  // Only an unset or empty variable is replaced; any value the session set is kept.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return;
  // For uid 1000 this is /tmp/gridkit-runtime-1000.
  const std::string folder = "/tmp/gridkit-runtime-" + std::to_string(::getuid());
  ::mkdir(folder.c_str(), 0700);
  struct stat info {};
  // The folder is adopted only as a directory owned by this user with no group or other permission
  // bits; otherwise the variable stays unset.
  if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
      (info.st_mode & 0077) == 0) {
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  }
}

}  // namespace

// Qt keeps argc and argv for the application's whole life.
struct GuiSession::State {
  // Owns the strings argv points into; it must not change once argv is built.
  std::vector<std::string> arguments;
  std::vector<char*> argv;
  int argc = 0;
  // Declared last, so it is destroyed before the argument strings it was given.
  std::unique_ptr<QGuiApplication> application;
};

GuiSession::GuiSession()
    : GuiSession([](int& argc, char** argv) -> QGuiApplication* {
        return new QGuiApplication(argc, argv);
      }) {}

GuiSession::GuiSession(ApplicationMaker make) {
  // When a GUI application already exists, state_ stays null and the session owns nothing.
  if (QCoreApplication::instance()) {
    if (!HasGuiSession()) {
      throw host::Error(host::err::kPrinter,
                        "Printer error: the application is not a Qt GUI application");
    }
    return;
  }
  // Runs before the application is created, so the new application already sees the folder.
  EnsureRuntimeFolder();
  state_ = std::make_unique<State>();
  state_->arguments.push_back("gridkit");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // Without a chosen platform, argv becomes {"gridkit", "-platform", "offscreen", nullptr} and
  // argc is 3.
  if (!platform || !*platform) {
    state_->arguments.push_back("-platform");
    state_->arguments.push_back("offscreen");
  }
  for (std::string& argument : state_->arguments)
    state_->argv.push_back(argument.data());
  // The trailing null is not counted in argc.
  state_->argv.push_back(nullptr);
  state_->argc = static_cast<int>(state_->arguments.size());
  state_->application.reset(make(state_->argc, state_->argv.data()));
}

GuiSession::~GuiSession() = default;

bool HasGuiSession() {
  // Also true for a QApplication, which derives from QGuiApplication.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

void RequireGuiSession() {
  if (!HasGuiSession()) {
    throw host::Error(host::err::kPrinter, "Printer error: printing needs a GUI session");
  }
}

}  // namespace gridkit::qt
