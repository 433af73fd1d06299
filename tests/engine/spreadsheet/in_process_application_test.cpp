// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/in_process_application.h"
#include "support/error_of.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/host/error.h"

namespace gridkit::host {
namespace {

using gridkit::test_support::ErrorOf;

// Book numbers count per application: a second application starts again at Book1. Workbooks are
// found by name or by index from 1.
TEST(InProcessApplicationTest, WorkbooksAreNumberedPerApplication) {
  engine::InProcessSpreadsheets factory;
  auto first = factory.Start();
  EXPECT_EQ(first->Workbooks().Add().Name(), "Book1");
  EXPECT_EQ(first->Workbooks().Add().Name(), "Book2");
  auto second = factory.Start();
  EXPECT_EQ(second->Workbooks().Add().Name(), "Book1");
  EXPECT_EQ(first->Workbooks().Count(), 2);
  EXPECT_EQ(second->Workbooks().Count(), 1);
  EXPECT_EQ(first->Workbooks().Item("Book2").Name(), "Book2");
  EXPECT_EQ(first->Workbooks().Item(1).Name(), "Book1");
}

// Looking up by name and by index gives the same object, which is compared by address.
TEST(InProcessApplicationTest, ANewWorkbookHasOneSheetCalledSheet1) {
  engine::InProcessSpreadsheets factory;
  Workbook& book = factory.Start()->Workbooks().Add();
  ASSERT_EQ(book.Sheets().Count(), 1);
  EXPECT_EQ(book.Sheets().Item(1).Name(), "Sheet1");
  EXPECT_EQ(&book.Sheets().Item("Sheet1"), &book.Sheets().Item(1));
}

// Windows lists the newest workbook first, so after two Adds, Item(1) is Book2.
TEST(InProcessApplicationTest, TheNewestWorkbookIsTheFirstWindow) {
  engine::InProcessSpreadsheets factory;
  auto app = factory.Start();
  app->Workbooks().Add();
  EXPECT_EQ(app->Windows().Item(1).Caption(), "Book1");
  app->Workbooks().Add();
  ASSERT_EQ(app->Windows().Count(), 2);
  EXPECT_EQ(app->Windows().Item(1).Caption(), "Book2");
  EXPECT_EQ(app->Windows().Item(2).Caption(), "Book1");
}

// A missing name or index raises kSubscriptOutOfRange. That includes index 0, since indexes start
// at 1.
TEST(InProcessApplicationTest, MissingItemsRaiseSubscriptOutOfRange) {
  engine::InProcessSpreadsheets factory;
  auto app = factory.Start();
  Workbook& book = app->Workbooks().Add();
  EXPECT_EQ(ErrorOf([&] { book.Sheets().Item("Nope"); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { book.Sheets().Item(2); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { book.Sheets().Item(0); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { app->Workbooks().Item("Book9"); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { app->Workbooks().Item(2); }), err::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorOf([&] { app->Windows().Item(2); }), err::kSubscriptOutOfRange);
}

TEST(InProcessApplicationTest, StartsInvisibleAndHandsOverOnceShown) {
  int shows = 0;
  // The second argument is a callback run when the application is shown. Visible is already true
  // inside it, and showing an application that is already visible does not run it again.
  engine::InProcessSpreadsheets factory({}, [&](engine::InProcessApplication& app) {
    ++shows;
    EXPECT_TRUE(app.Visible());
  });
  auto app = factory.Start();
  EXPECT_FALSE(app->Visible());
  app->setVisible(true);
  app->setVisible(true);
  EXPECT_TRUE(app->Visible());
  EXPECT_EQ(shows, 1);
}

// Last raises kObjectNotSet until something has started. Factory returns a callable that starts
// applications through this factory; Started keeps them in start order, and Last is the newest.
TEST(InProcessSpreadsheetsTest, KeepsEveryApplicationItStarted) {
  engine::InProcessSpreadsheets factory;
  EXPECT_EQ(ErrorOf([&] { factory.Last(); }), err::kObjectNotSet);
  SpreadsheetFactory start = factory.Factory();
  auto first = start();
  auto second = start();
  ASSERT_EQ(factory.Started().size(), 2u);
  EXPECT_EQ(factory.Started()[0].get(), first.get());
  EXPECT_EQ(&factory.Last(), second.get());
  EXPECT_NE(first.get(), second.get());
}

// While the factory is unavailable, starting raises kCannotCreateObject and records nothing.
// Clearing the flag lets the same callable start an application.
TEST(InProcessSpreadsheetsTest, AnUnavailableApplicationCannotBeCreated) {
  engine::InProcessSpreadsheets factory;
  factory.setUnavailable(true);
  SpreadsheetFactory start = factory.Factory();
  try {
    start();
    ADD_FAILURE() << "starting did not raise";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), err::kCannotCreateObject);
    EXPECT_EQ(error.Description(), "ActiveX component can't create object");
  }
  EXPECT_TRUE(factory.Started().empty());
  factory.setUnavailable(false);
  EXPECT_NE(start(), nullptr);
}

class OpenCsvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes that share TempDir apart. TearDown
    // removes the whole folder.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("gridkit_open_csv_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& content) {
    const std::filesystem::path path = folder_ / name;
    // Binary mode writes "\r\n" as given, so the reader sees CRLF line ends.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  std::filesystem::path folder_;
};

TEST_F(OpenCsvTest, OpensACommaSeparatedFileAsAWorkbook) {
  // Quoted fields may hold commas and doubled quotes. "1,234.50" is read as the number 1234.5,
  // "5/3/2004" as a Date, "007" stays Text with its zeros, and the empty last field is an Empty
  // cell.
  const std::string path = Write(
      "Sales.csv", "Name,Amount,When\r\nWidget,\"1,234.50\",5/3/2004\r\n\"a, \"\"b\"\"\",007,\r\n");
  engine::InProcessSpreadsheets factory;
  auto app = factory.Start();
  Workbook& book = app->Workbooks().Open(path);

  // The workbook and its window take the file name, and the one sheet takes the name without the
  // extension.
  EXPECT_EQ(book.Name(), "Sales.csv");
  EXPECT_EQ(app->Windows().Item(1).Caption(), "Sales.csv");
  ASSERT_EQ(book.Sheets().Count(), 1);
  auto& sheet = static_cast<engine::InProcessWorksheet&>(book.Sheets().Item(1));
  EXPECT_EQ(sheet.Name(), "Sales");
  EXPECT_EQ(sheet.Cell(1, 1).text, "Name");
  EXPECT_EQ(sheet.Cell(2, 1).text, "Widget");
  EXPECT_EQ(sheet.Cell(2, 2).kind, CellKind::Number);
  EXPECT_DOUBLE_EQ(sheet.Cell(2, 2).number, 1234.5);
  EXPECT_EQ(sheet.Cell(2, 3).kind, CellKind::Date);
  EXPECT_DOUBLE_EQ(sheet.Cell(2, 3).number, 38051);
  EXPECT_EQ(sheet.Cell(3, 1).text, "a, \"b\"");
  EXPECT_EQ(sheet.Cell(3, 2).kind, CellKind::Text);
  EXPECT_EQ(sheet.Cell(3, 2).text, "007");
  EXPECT_EQ(sheet.Cell(3, 3).kind, CellKind::Empty);
  EXPECT_EQ(sheet.LastRow(), 3);
}

// Opening a missing file raises kApplicationDefined with the path in its description, and adds no
// workbook.
TEST_F(OpenCsvTest, AMissingFileRaisesApplicationDefinedError) {
  engine::InProcessSpreadsheets factory;
  auto app = factory.Start();
  const std::string path = (folder_ / "none.csv").string();
  try {
    app->Workbooks().Open(path);
    ADD_FAILURE() << "opening a missing file did not raise";
  } catch (const Error& error) {
    EXPECT_EQ(error.Number(), err::kApplicationDefined);
    EXPECT_NE(error.Description().find(path), std::string::npos);
  }
  EXPECT_EQ(app->Workbooks().Count(), 0);
}

}  // namespace
}  // namespace gridkit::host
