// SPDX-License-Identifier: MIT
#pragma once
// The build's class servers registered in a user registry of the test's
// own, and services whose workbooks, message boxes and reports the tests
// read back.

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/testing/recording_screen.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/hosting/host_services.h"
#include "gridkit/platform/qt/qt_printers.h"

namespace gridkit::testing {

class HostingTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A server of the build by its name ("pormanta").
  static QString Server(const char* name);
  // Registers every server of the build in the test's user registry.
  void RegisterAll();
  QString PdfPath() const { return home_.filePath("report.pdf"); }
  const QTemporaryDir& Home() const { return home_; }

  engine::InProcessSpreadsheets spreadsheets_{engine::InProcessOptions::Logging()};
  host::ScriptedMessageBox messages_;
  host::RecordingScreen screen_;
  qt::QtPrinters printers_;
  host::FixedClock clock_{46005.5};
  std::shared_ptr<hosting::HostServices> services_;

 private:
  QTemporaryDir home_;
  QByteArray savedHome_;
};

// Deletes an object CreateObject made (not a global class's instance).
struct ObjectDeleter {
  void operator()(QObject* object) const {
    if (object && !object->parent()) delete object;
  }
};
using Created = std::unique_ptr<QObject, ObjectDeleter>;
Created Create(const char* identifier);

// The number of the host::Error the call raises (0 for none), and its
// description.
int RaisedBy(const std::function<void()>& call, std::string* description = nullptr);

}  // namespace gridkit::testing
