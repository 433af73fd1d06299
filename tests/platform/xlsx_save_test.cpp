// SPDX-License-Identifier: MIT
#include "gridkit/platform/xlsx/xlsx_save.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/host/error.h"
#include "support/error_of.h"
#include "support/workbook_parts.h"

namespace gridkit {
namespace {

namespace fs = std::filesystem;

class XlsxSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid and test name keep parallel runs and separate tests out of each other's folders.
    // TearDown deletes the folder.
    dir_ = fs::temp_directory_path() /
           ("gridkit-xlsx-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    app_ = factory_.Start();
    app_->Workbooks().Add();
    // book_ points into app_, so it is valid only while app_ lives.
    book_ = &app_->Book(1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  engine::InProcessWorksheet& Sheet() { return book_->Sheet(1); }
  // Lists only the top level of dir_. Tests use it to show that no work file or stray output was
  // left beside the target.
  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename());
    return names;
  }

  fs::path dir_;
  engine::InProcessSpreadsheets factory_;
  std::shared_ptr<engine::InProcessApplication> app_;
  engine::InProcessWorkbook* book_ = nullptr;
};

TEST_F(XlsxSaveTest, WritesAZipWorkbookUnderTheTargetNameOnly) {
  Sheet().Range("A1").setFormulaR1C1("Region");
  Sheet().Range("B2").setFormulaR1C1("12.50");
  const fs::path target = dir_ / "out.xlsx";
  xlsx::SaveWorkbookAsXlsx(*book_, target);

  std::ifstream file(target, std::ios::binary);
  char magic[2] = {};
  file.read(magic, 2);
  // Every zip archive begins with the bytes "PK".
  EXPECT_EQ(std::string(magic, 2), "PK");
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"out.xlsx"});
}

TEST_F(XlsxSaveTest, ALongSheetNameIsCutAtThirtyOneCharactersNotBytes) {
  // Byte 31 falls inside the "é": a cut by bytes would leave half a character.
  const std::string thirty(30, 'a');
  // Thirty ASCII letters, then a two-byte character as the 31st, then three more letters.
  book_->AddSheet(thirty + "\xC3\xA9" + "bcd");
  const fs::path target = dir_ / "names.xlsx";
  xlsx::SaveWorkbookAsXlsx(*book_, target);
  // The closing quote right after the two-byte character proves the cut keeps exactly 31 whole
  // characters.
  EXPECT_NE(testing::PartOf(target, "xl/workbook.xml").find("name=\"" + thirty + "\xC3\xA9\""),
            std::string::npos);
}

TEST_F(XlsxSaveTest, TextsThatLookLikeEscapesOrHoldANulAreWrittenEscaped) {
  struct Case {
    std::string text;
    std::string inFile;
  };
  // Only "_x" plus four hex digits gets its underscore escaped as _x005F_. An uppercase X, "_y",
  // or fewer than four digits are written as they are. A nul byte becomes _x0000_.
  const std::vector<Case> cases = {
      {"Order_x0020_Date", "Order_x005F_x0020_Date"},
      {"_x005F_", "_x005F_x005F_"},
      {"a_xBEEFz_x12", "a_x005F_xBEEFz_x12"},  // only "_x" and four hex digits
      {"_X0020_ x_y00", "_X0020_ x_y00"},
      {std::string("a\0b", 3), "a_x0000_b"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // Case i goes into row i+1 of column A, one case per row.
    host::Range(Sheet(), host::CellArea::Cell(static_cast<int32_t>(i) + 1, 1))
        .setFormulaR1C1(cases[i].text);
  }
  const fs::path target = dir_ / "escapes.xlsx";
  xlsx::SaveWorkbookAsXlsx(*book_, target);
  const std::string sheet = testing::PartOf(target, "xl/worksheets/sheet1.xml");
  for (const Case& c : cases) {
    EXPECT_NE(sheet.find("<t>" + c.inFile + "</t>"), std::string::npos) << c.inFile;
  }
}

TEST_F(XlsxSaveTest, AMillionCellsInFiveStylesWriteFiveFormats) {
  const char* formats[] = {"#,##0", "#,##0.00", "d-MM-yyyy", "0%", "#,##0.000"};
  // 100000 rows by 10 columns make a million cells. Index (r+c)%5 cycles through all five formats.
  // r*c peaks at 1,000,000, well within int32.
  for (int32_t r = 1; r <= 100000; ++r) {
    for (int32_t c = 1; c <= 10; ++c) {
      host::Range cell(Sheet(), host::CellArea::Cell(r, c));
      cell.setNumberFormat(formats[(r + c) % 5]);
      cell.setValue(static_cast<double>(r * c));
    }
  }
  // Expects 5 from the save: one per distinct format, not one per cell.
  EXPECT_EQ(xlsx::SaveWorkbookAsXlsx(*book_, dir_ / "big.xlsx"), 5u);
}

TEST_F(XlsxSaveTest, AFolderThatCannotBeWrittenRaisesAndLeavesNoFile) {
  Sheet().Range("A1").setFormulaR1C1("x");
  // The parent folder does not exist, so the file cannot be created.
  const fs::path missing = dir_ / "no-such-folder" / "out.xlsx";
  try {
    xlsx::SaveWorkbookAsXlsx(*book_, missing);
    FAIL() << "the save did not fail";
  } catch (const host::Error& error) {
    EXPECT_EQ(error.Number(), host::err::kPathFileAccess);
    // The message must name the path that failed.
    EXPECT_NE(error.Description().find(missing.string()), std::string::npos);
  }
  EXPECT_TRUE(FilesInDir().empty());
}

TEST_F(XlsxSaveTest, AFolderAsTargetRaisesAndKeepsTheFolder) {
  Sheet().Range("A1").setFormulaR1C1("x");
  const fs::path target = dir_ / "taken";
  // The target name is already taken by a directory. The save must throw and leave it in place.
  fs::create_directory(target);
  EXPECT_THROW(xlsx::SaveWorkbookAsXlsx(*book_, target), host::Error);
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"taken"});
}

// A file-size limit stands for a full disk: the writes fail part-way.
TEST_F(XlsxSaveTest, AWriteThatFailsPartWayRaisesAndKeepsTheOldFile) {
  // 2000 rows of text make the output far larger than the 4096-byte limit set below.
  for (int32_t r = 1; r <= 2000; ++r)
    host::Range(Sheet(), host::CellArea::Cell(r, 1)).setFormulaR1C1("row " + std::to_string(r));
  const fs::path target = dir_ / "out.xlsx";
  // Old content is written first to check that it survives the failed save.
  std::ofstream(target) << "the previous workbook";
  // By default SIGXFSZ ends the process when a write passes the file-size limit. Ignoring it makes
  // the write fail with an error instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limited = old;
  // Only the soft limit is lowered, so the old limits can be restored afterwards.
  limited.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &limited);
  int32_t number = 0;
  std::string description;
  try {
    xlsx::SaveWorkbookAsXlsx(*book_, target);
  } catch (const host::Error& error) {
    number = error.Number();
    description = error.Description();
  }
  // Limits and handler are restored before the checks, so later code never runs under the
  // 4096-byte cap.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(number, host::err::kDiskFull) << description;
  std::ifstream kept(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the previous workbook");
  // Only the old target remains; the partial output was removed.
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"out.xlsx"}) << "no work file is left";
}

TEST_F(XlsxSaveTest, ATargetThatIsNoRegularFileIsRefusedAndKept) {
  Sheet().Range("A1").setFormulaR1C1("x");
  const fs::path fifo = dir_ / "pipe.xlsx";
  // A FIFO is not a regular file, so the save must refuse it with a path/file access error rather
  // than write into it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(test_support::ErrorOf([&] { xlsx::SaveWorkbookAsXlsx(*book_, fifo); }),
            host::err::kPathFileAccess);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"pipe.xlsx"});
}

TEST_F(XlsxSaveTest, FilesNamedLikeAnEarlierWorkFileAreLeftAlone) {
  Sheet().Range("A1").setFormulaR1C1("x");
  const fs::path target = dir_ / "out.xlsx";
  const fs::path mine = dir_ / "out.xlsx.partial";
  const fs::path elsewhere = dir_ / "elsewhere";
  std::ofstream(mine) << "mine";
  std::ofstream(elsewhere) << "untouched";
  // A symlink with the pid-suffixed work-file name points at another file. The save must neither
  // follow it nor delete it, and must also leave the ".partial" file alone.
  fs::create_symlink(elsewhere, target.string() + ".partial-" + std::to_string(getpid()));
  xlsx::SaveWorkbookAsXlsx(*book_, target);
  std::ifstream a(mine), b(elsewhere);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), "mine");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b), {}), "untouched");
}

TEST_F(XlsxSaveTest, ShowingTheApplicationSavesItsNewestWorkbook) {
  const fs::path target = dir_ / "shown.xlsx";
  // The factory gets a hook that saves on show, so nothing is written until the application
  // becomes visible.
  engine::InProcessSpreadsheets factory({}, xlsx::SaveOnShow(target));
  auto app = factory.Start();
  app->Workbooks().Add().Sheets().Item(1).Range("A1").setFormulaR1C1("x");
  EXPECT_FALSE(fs::exists(target));
  app->setVisible(true);
  EXPECT_TRUE(fs::exists(target));
}

}  // namespace
}  // namespace gridkit
