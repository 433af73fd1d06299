// The earlier print class, Brisolet, as the dunmoret library builds it: the
// three reports without a base font size, in 8, 9 and 10 points, and no
// abandon after a flexible-grid report.

#include "gridkit/dunmoret/brisolet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gridkit/host/grid/data_grid_model.h"
#include "gridkit/host/grid/flex_grid_model.h"
#include "gridkit/host/grid/list_view_model.h"
#include "gridkit/host/message/message_box_model.h"
#include "gridkit/host/printer/host_form_model.h"
#include "gridkit/host/printer/printer_model.h"
#include "gridkit/host/printer/printers_model.h"
#include "gridkit/host/regional/clock.h"

namespace gridkit::print {
namespace {

TEST(BrisoletClassTest, PrintsTheThreeSourcesInTheFixedSizes) {
  host::PrintersModel printers;
  auto& office = static_cast<host::PrinterModel&>(
      printers.Add(std::make_unique<host::PrinterModel>("Office", 96, 60)));
  host::MessageBoxModel messages;
  host::FixedClock clock{0};
  host::HostFormModel form{100};
  Brisolet brisolet(printers, messages, clock);
  brisolet.setActFrm(&form);

  host::FlexGridModel grid(2, 1, 1);
  grid.setColWidth(0, 1000);
  grid.setTextMatrix(0, 0, "Name");
  grid.setTextMatrix(1, 0, "Apples");
  brisolet.setFgrid(&grid);
  ReportLayoutOptions options;
  options.CompanyName = "Gridkit";
  ASSERT_EQ(brisolet.PrintFromFlexGrid("Office", options), "");
  EXPECT_EQ(std::count(office.Calls().begin(), office.Calls().end(), "KillDoc"), 0);
  const host::PrintedPage& page = office.Documents().back().pages.front();
  auto size = [&page](const std::string& text) {
    for (const host::PrintedText& t : page.texts)
      if (t.text == text) return t.size;
    return 0.0;
  };
  EXPECT_EQ(size("Gridkit"), 10);
  EXPECT_EQ(size("Name"), 9);
  EXPECT_EQ(size("Apples"), 8);

  host::ListViewModel list;
  list.AddColumn("Item", 1000, 0);
  list.AddItem("Pears");
  brisolet.setListV(&list);
  EXPECT_EQ(brisolet.PrintFromListView("Office"), "");

  host::DataGridModel data({{"Code", 1000, 0}}, {{"C1"}}, 20);
  brisolet.setDGrid(&data);
  EXPECT_EQ(brisolet.PrintFromDataGrid("Office", {0, {"Total"}}), "");
  EXPECT_EQ(brisolet.PrintFromDataGrid("Office", {0, {}}), "Subscript out of range");
  EXPECT_EQ(office.Documents().size(), 4u);
}

}  // namespace
}  // namespace gridkit::print
