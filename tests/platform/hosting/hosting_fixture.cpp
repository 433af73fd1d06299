// SPDX-License-Identifier: MIT
#include "hosting_fixture.h"

#include <QDir>

#include "gridkit/host/error.h"
#include "gridkit/hosting/class_factory.h"
#include "gridkit/hosting/registry.h"

namespace gridkit::testing {

// XDG_DATA_HOME points at the temporary directory for the whole test, so the user registry the
// tests write to is their own. Its previous value is kept for TearDown.
void HostingTest::SetUp() {
  ASSERT_TRUE(home_.isValid());
  savedHome_ = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
  // The services are filled in before UseHostServices hands them over, so the first object created
  // sees all of them.
  services_ = std::make_shared<hosting::HostServices>();
  services_->spreadsheet = spreadsheets_.Factory();
  services_->messages = &messages_;
  services_->screen = &screen_;
  services_->printers = &printers_;
  services_->clock = &clock_;
  printers_.SetPdfOutput(PdfPath().toStdString());
  hosting::UseHostServices(services_);
}

void HostingTest::TearDown() {
  // The services are withdrawn first. Then the saved home is restored: a null value means the
  // variable was unset before, so it is unset again rather than set to an empty string.
  hosting::UseHostServices(nullptr);
  if (savedHome_.isNull()) {
    qunsetenv("XDG_DATA_HOME");
  } else {
    qputenv("XDG_DATA_HOME", savedHome_);
  }
}

QString HostingTest::Server(const char* name) {
  // Server files are named libgridkit_<name>_server.so in the build's servers directory.
  return QDir(GRIDKIT_SERVERS_BUILD_DIR).filePath(QString("libgridkit_%1_server.so").arg(name));
}

void HostingTest::RegisterAll() {
  const hosting::Registry user(hosting::Registry::UserFile());
  // Every *_server.so in that directory is registered under every identifier it says it serves.
  for (const QString& file : QDir(GRIDKIT_SERVERS_BUILD_DIR).entryList({"*_server.so"})) {
    const QString server = QDir(GRIDKIT_SERVERS_BUILD_DIR).filePath(file);
    user.Add(hosting::ServedIdentifiers(server), server);
  }
}

Created Create(const char* identifier) {
  // Wrapping the object in Created lets ObjectDeleter free it later, unless it has a parent.
  return Created(CreateObject(identifier));
}

// Only a host::Error is caught and turned into its number. Any other exception passes through, and
// a call that raises nothing gives 0.
int RaisedBy(const std::function<void()>& call, std::string* description) {
  try {
    call();
  } catch (const host::Error& error) {
    if (description) *description = error.Description();
    return error.Number();
  }
  return 0;
}

}  // namespace gridkit::testing
