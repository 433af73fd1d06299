// SPDX-License-Identifier: MIT
// Arbitrary identifiers and member names through the script host: the
// first byte picks one of the registered classes (or, past their count,
// the text up to the first line end is the identifier), the rest is a
// member name that the script reads, calls and sets. Whatever the names,
// the script ends in a value or an error, never a crash.
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/testing/headless_window.h"
#include "gridkit/host/testing/recording_screen.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/hosting/class_factory.h"
#include "gridkit/hosting/host_services.h"
#include "gridkit/hosting/registry.h"
#include "script_host.h"

namespace {

using namespace gridkit;

const char* const kIdentifiers[] = {"Pormanta.ExcelPosting", "Nastrelle.FlexGridToCsvPosting",
                                    "Ostravin.ClsOstravin",  "Brisolet.Caldrino",
                                    "Caldrino.Caldrino",     "Dunmoret.Brisolet",
                                    "Kestrova.Class1",       "Feskadel.Feskadel",
                                    "Gorlunde.Gorlunde",     "Numbers.Number",
                                    "Hevrastil.mcontrol",    "Lumbrecht.GenNumber",
                                    "Mirvalo.Mirvalo"};

// Services that answer every box and show no window.
struct Quiet {
  host::ScriptedMessageBox messages;
  engine::InProcessSpreadsheets spreadsheets;
  host::RecordingScreen screen;
  qt::QtPrinters printers;
  host::FixedClock clock{46005.5};
  host::HeadlessWindowToolkit toolkit{messages};
};

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  static int argc = 1;
  static char name[] = "script_host_fuzz";
  static char* argv[] = {name, nullptr};
  // Never ended: at exit Qt's font caches go with the thread's storage,
  // before any application a harness could end.
  new QApplication(argc, argv);
  const hosting::Registry user(hosting::Registry::UserFile());
  const QDir servers(GRIDKIT_SERVERS_BUILD_DIR);
  for (const QString& file : servers.entryList({"*_server.so"})) {
    user.Add(hosting::ServedIdentifiers(servers.filePath(file)), servers.filePath(file));
  }
  static Quiet quiet;
  auto services = std::make_shared<hosting::HostServices>();
  services->spreadsheet = quiet.spreadsheets.Factory();
  services->messages = &quiet.messages;
  services->screen = &quiet.screen;
  services->printers = &quiet.printers;
  services->clock = &quiet.clock;
  services->toolkit = &quiet.toolkit;
  hosting::UseHostServices(services);
}

// A JavaScript string literal of any text.
std::string Literal(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2).toStdString();
}

}  // namespace

// fontconfig keeps its configuration until FcFini, which a Qt application
// that is never ended does not call: not a leak of the kit's.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetUpOnce();
  const QString rest =
      QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  QString identifier;
  QString member = rest;
  if (data[0] < std::size(kIdentifiers)) {
    identifier = kIdentifiers[data[0]];
  } else {
    identifier = rest.section(u'\n', 0, 0);
    member = rest.section(u'\n', 1);
  }
  std::ostringstream script;
  script << "var o = null;\n"
         << "try { o = CreateObject(" << Literal(identifier) << "); } catch (e) {}\n"
         << "if (o !== null) {\n"
         << "  var m = " << Literal(member) << ";\n"
         << "  try { String(o[m]); } catch (e) {}\n"
         << "  try { o[m](1, \"x\", {PageHead1: m}); } catch (e) {}\n"
         << "  try { o[m] = m; } catch (e) {}\n"
         << "}\n";
  std::ostringstream out;
  std::ostringstream err;
  gridkit::cli::RunScript(script.str(), "fuzz.js", out, err);
  return 0;
}
