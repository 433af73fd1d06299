// SPDX-License-Identifier: MIT
// The rows a large export spills: never a named file in the spill folder,
// gone with the spreadsheet whether its save succeeded or failed, and a
// spill that cannot be written is an error the program sees.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/error.h"
#include "gridkit/host/file/spill_file.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/xlsx/xlsx_save.h"

namespace gridkit {
namespace {

namespace fs = std::filesystem;

class SpillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the process id and the test name, so each test gets a folder of its
    // own that TearDown removes.
    dir_ = fs::temp_directory_path() /
           ("gridkit-spill-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "spill");
  }
  void TearDown() override { fs::remove_all(dir_); }

  engine::InProcessOptions Spilling() const {
    engine::InProcessOptions options;
    // Blocks of 64 rows with one kept in memory, so a grid of a thousand rows is bound to spill.
    options.spill = {.blockRows = 64, .residentBlocks = 1, .folder = dir_ / "spill"};
    return options;
  }

  static engine::MemoryFlexGrid Grid(int32_t rows) {
    engine::MemoryFlexGrid grid(rows + 1, 4, 1);
    for (int32_t r = 0; r <= rows; ++r) {
      // Odd columns hold numbers, for example "15" for row 2, column 1, and even columns hold
      // "text <r>".
      for (int32_t c = 0; c < 4; ++c)
        grid.setTextMatrix(r, c, c % 2 ? std::to_string(r * 7 + c) : "text " + std::to_string(r));
    }
    return grid;
  }

  // Exports the grid; the texts of the boxes shown.
  static std::vector<std::string> Export(engine::InProcessSpreadsheets& factory,
                                         engine::MemoryFlexGrid& grid) {
    host::ScriptedMessageBox boxes;
    sheet::ExcelPosting posting(factory.Factory(), boxes);
    posting.setArgFG(&grid);
    posting.FlexGridToExcel("Spilled", "");
    std::vector<std::string> texts;
    for (const auto& box : boxes.Shown())
      texts.push_back(box.text);
    return texts;
  }

  // Files open in this process that live, named or not, in the folder.
  std::vector<std::string> OpenSpills() const {
    std::vector<std::string> open;
    // The folder is made canonical to match the resolved paths behind /proc/self/fd, and the
    // trailing slash keeps a sibling such as "spill2" from matching.
    const std::string folder = fs::canonical(dir_ / "spill").string() + "/";
    // Linux lists each open descriptor as a link to its file, and a file removed from its folder
    // still links to its old path, so an open spill counts here even when the folder is empty.
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      // The error_code form skips descriptors that close during the walk instead of throwing.
      const std::string target = fs::read_symlink(fd.path(), error).string();
      if (!error && target.rfind(folder, 0) == 0) open.push_back(target);
    }
    return open;
  }

  bool SpillFolderEmpty() const { return fs::is_empty(dir_ / "spill"); }

  fs::path dir_;
};

TEST_F(SpillTest, TheSpillHasNoNameAndGoesWithTheSpreadsheetAfterASave) {
  auto grid = Grid(1000);
  const fs::path target = dir_ / "out.xlsx";
  {
    engine::InProcessSpreadsheets factory(Spilling(), xlsx::SaveOnShow(target));
    EXPECT_TRUE(Export(factory, grid).empty());
    EXPECT_TRUE(factory.Last().Book(1).Sheet(1).Spilled());
    // One descriptor into the folder while the folder itself is empty means the open spill has no
    // name.
    EXPECT_EQ(OpenSpills().size(), 1u) << "one spill file while the workbook is open";
    EXPECT_TRUE(SpillFolderEmpty()) << "under no name";
  }
  EXPECT_TRUE(fs::exists(target));
  EXPECT_TRUE(OpenSpills().empty());
  EXPECT_TRUE(SpillFolderEmpty());
}

TEST_F(SpillTest, AFailedSaveLeavesNoSpillBehind) {
  auto grid = Grid(1000);
  // The target's folder does not exist, so the save fails, and the one box names that folder.
  const fs::path target = dir_ / "no such folder" / "out.xlsx";
  {
    engine::InProcessSpreadsheets factory(Spilling(), xlsx::SaveOnShow(target));
    const auto boxes = Export(factory, grid);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("no such folder"), std::string::npos) << boxes[0];
  }
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(OpenSpills().empty());
  EXPECT_TRUE(SpillFolderEmpty());
}

TEST_F(SpillTest, ASpillThatCannotBeWrittenIsReportedAsAFullDisk) {
  auto grid = Grid(3000);
  engine::InProcessSpreadsheets factory(Spilling());
  // SIGXFSZ is ignored so that going past the size limit makes the write fail instead of ending
  // the process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limited = old;
  // Files written by the process may now grow to only 16384 bytes.
  limited.rlim_cur = 16384;
  setrlimit(RLIMIT_FSIZE, &limited);
  const auto boxes = Export(factory, grid);
  // The limit and the signal handler are restored before any assertion, so a failing ASSERT cannot
  // leave them in place.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  // The first failure is the spill's; the export then goes on without its
  // references, as after any failure, and reports each later step.
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes[0].find("Disk full"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("temporary file in"), std::string::npos) << boxes[0];
}

TEST(SpillFileTest, ReadsBackWhatWasAppendedWherever) {
  host::SpillFile file;
  const uint64_t first = file.Append("first block");
  const uint64_t second = file.Append(std::string(100000, 'x') + "end");
  EXPECT_EQ(first, 0u);
  // The second block starts right after the 11 bytes of "first block".
  EXPECT_EQ(second, 11u);
  std::string read;
  // 100000 bytes past the second block's start skips the x's and lands on "end".
  file.Read(second + 100000, 3, read);
  EXPECT_EQ(read, "end");
  file.Read(first, 11, read);
  EXPECT_EQ(read, "first block");
  // A read that starts at Size() with length 1 reaches past the end and throws.
  EXPECT_THROW(file.Read(file.Size(), 1, read), host::Error) << "past the end";
}

TEST(SpillFileTest, AFolderThatCannotHoldOneIsAnError) {
  // The folder lies under /proc and does not exist, so no spill can be made there.
  EXPECT_THROW(host::SpillFile("/proc/no/such/folder"), host::Error);
}

}  // namespace
}  // namespace gridkit
