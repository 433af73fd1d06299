// SPDX-License-Identifier: MIT
// The earlier print class, Brisolet, as the dunmoret library builds it: the
// three reports without a base font size, in 8, 9 and 10 points, and no
// abandon after a flexible-grid report.

#include "gridkit/dunmoret/brisolet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/grid/memory_list_view.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/testing/fixed_width_host_form.h"
#include "gridkit/host/testing/recording_printer.h"
#include "gridkit/host/testing/recording_printers.h"
#include "gridkit/host/testing/scripted_message_box.h"

namespace gridkit::print {
namespace {

// One recording printer takes the flexible-grid, list-view and data-grid reports in turn. The test
// then checks the font sizes and the documents made.
TEST(BrisoletClassTest, PrintsTheThreeSourcesInTheFixedSizes) {
  host::RecordingPrinters printers;
  // Add hands back the base printer. The cast reaches the recorded calls and documents.
  auto& office = static_cast<host::RecordingPrinter&>(
      printers.Add(std::make_unique<host::RecordingPrinter>("Office", 96, 60)));
  host::ScriptedMessageBox messages;
  host::FixedClock clock{0};
  host::FixedWidthHostForm form{100};
  Brisolet brisolet(printers, messages, clock);
  brisolet.setActFrm(&form);

  engine::MemoryFlexGrid grid(2, 1, 1);
  grid.setColWidth(0, 1000);
  grid.setTextMatrix(0, 0, "Name");
  grid.setTextMatrix(1, 0, "Apples");
  brisolet.setFgrid(&grid);
  ReportLayoutOptions options;
  options.CompanyName = "Gridkit";
  ASSERT_EQ(brisolet.PrintFromFlexGrid("Office", options), "");
  // No KillDoc may follow the flexible-grid report.
  EXPECT_EQ(std::count(office.Calls().begin(), office.Calls().end(), "KillDoc"), 0);
  const host::PrintedPage& page = office.Documents().back().pages.front();
  // Gives 0 for a text not printed on the first page.
  auto size = [&page](const std::string& text) {
    for (const host::PrintedText& t : page.texts)
      if (t.text == text) return t.size;
    return 0.0;
  };
  // The company line is 10 points, the heading 9 and the body 8, with no size option given.
  EXPECT_EQ(size("Gridkit"), 10);
  EXPECT_EQ(size("Name"), 9);
  EXPECT_EQ(size("Apples"), 8);

  engine::MemoryListView list;
  list.AddColumn("Item", 1000, 0);
  list.AddItem("Pears");
  brisolet.setListV(&list);
  EXPECT_EQ(brisolet.PrintFromListView("Office"), "");

  engine::MemoryDataGrid data({{"Code", 1000, 0}}, {{"C1"}}, 20);
  brisolet.setDGrid(&data);
  // One totals entry matches the single column. An empty list fails with a subscript error.
  EXPECT_EQ(brisolet.PrintFromDataGrid("Office", {0, {"Total"}}), "");
  EXPECT_EQ(brisolet.PrintFromDataGrid("Office", {0, {}}), "Subscript out of range");
  // Four documents: the failing data-grid report had already started its own.
  EXPECT_EQ(office.Documents().size(), 4u);
}

}  // namespace
}  // namespace gridkit::print
