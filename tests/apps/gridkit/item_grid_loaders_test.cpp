// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/item_grid_loaders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "gridkit/apps/common/app_errors.h"

namespace gridkit::cli {
namespace {

// Three styled sub-items per item: each style must reach its own sub-item,
// not only the last one added.
TEST(ListViewJsonTest, EverySubItemKeepsItsStyle) {
  // North has three texts and three styles. South has one text and three styles, so its styles
  // reach past its texts.
  const auto list = apps::ReadListViewJson(R"({
    "columnHeaders": [{"text": "Region"}, {"text": "Q1"}, {"text": "Q2"}, {"text": "Total"}],
    "items": [
      {"text": "North", "subItems": ["1", "2", "3"],
       "subItemStyles": [{"bold": true}, {"foreColor": 255}, {"bold": true, "foreColor": 65280}]},
      {"text": "South", "subItems": ["4"],
       "subItemStyles": [{}, {"bold": true}, {"foreColor": 16711680}]}
    ]})",
                                           "styles.json");
  host::ListItems& items = list->ListItems();
  // Items are counted from 1 below: Item(1) is North and SubItems(3) is its third text, "3".
  ASSERT_EQ(items.Count(), 2);

  host::ListItem& north = items.Item(1);
  EXPECT_EQ(north.SubItems(3), "3");
  EXPECT_TRUE(north.ListSubItems(1).Bold());
  // A style without foreColor leaves the sub-item at the window text colour, even when it sets
  // bold.
  EXPECT_EQ(north.ListSubItems(1).ForeColor(), host::kWindowTextColor);
  EXPECT_FALSE(north.ListSubItems(2).Bold());
  EXPECT_EQ(north.ListSubItems(2).ForeColor(), 255u);
  EXPECT_TRUE(north.ListSubItems(3).Bold());
  EXPECT_EQ(north.ListSubItems(3).ForeColor(), 65280u);

  // Styles past the last text style empty sub-items of their own.
  host::ListItem& south = items.Item(2);
  EXPECT_EQ(south.SubItems(1), "4");
  // The second sub-item exists only because a style names it, so its text is empty.
  EXPECT_EQ(south.SubItems(2), "");
  EXPECT_FALSE(south.ListSubItems(1).Bold());
  EXPECT_TRUE(south.ListSubItems(2).Bold());
  EXPECT_EQ(south.ListSubItems(3).ForeColor(), 16711680u);
}

TEST(ListViewJsonTest, MoreStylesThanColumnsNamesTheKey) {
  try {
    // Two columns leave room for one sub-item beside the item text, but two styles are given, so
    // loading must throw.
    apps::ReadListViewJson(R"({"columnHeaders": [{"text": "a"}, {"text": "b"}],
                         "items": [{"subItemStyles": [{}, {"bold": true}]}]})",
                           "wide.json");
    // Reached only if no InputError was thrown.
    FAIL() << "no error";
  } catch (const apps::InputError& error) {
    // The message must name both the file given and the JSON path of the key at fault.
    EXPECT_NE(std::string(error.what()).find("wide.json"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("items[0].subItemStyles"), std::string::npos)
        << error.what();
  }
}

// --visible-rows is never ignored: given, it replaces the file's window.
TEST(DataGridJsonTest, AGivenWindowReplacesTheFiles) {
  // The process id in the name keeps parallel runs from sharing one file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("window-" + std::to_string(getpid()) + ".json");
  {
    std::ofstream file(path);
    // The stream closes at the end of this block, so the text is flushed before the loads read the
    // file.
    file << R"({"columns": [{"caption": "Code"}], "records": [["a"]], "visibleRows": 4})";
  }
  // With no window argument, the file's visibleRows of 4 is used.
  EXPECT_EQ(apps::LoadDataGridJson(path.string()).WindowRows(), 4);
  EXPECT_EQ(apps::LoadDataGridJson(path.string(), 7).WindowRows(), 7);
  // A given 0 also replaces the file's 4, so 0 counts as a value and not as "not given".
  EXPECT_EQ(apps::LoadDataGridJson(path.string(), 0).WindowRows(), 0);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace gridkit::cli
