// SPDX-License-Identifier: MIT
// A new file's name never takes one that is there, whatever is there.

#include "gridkit/host/file/new_file_path.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace gridkit::host {
namespace {

TEST(NewFilePathTest, TakesTheFirstNameNothingHas) {
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("gridkit-new-file-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  EXPECT_EQ(NewFilePath(folder.string(), "Book1", ".xlsx"), (folder / "Book1.xlsx").string());
  std::ofstream(folder / "Book1.xlsx") << "open in the spreadsheet";
  // A dangling link and a folder count as taken too.
  fs::create_symlink(folder / "nowhere", folder / "Book1 (2).xlsx");
  fs::create_directory(folder / "Book1 (3).xlsx");
  EXPECT_EQ(NewFilePath(folder.string(), "Book1", ".xlsx"), (folder / "Book1 (4).xlsx").string());
  EXPECT_EQ(NewFilePath(folder.string(), "", ".pdf"), (folder / "Book.pdf").string());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace gridkit::host
