// SPDX-License-Identifier: MIT
// One program linked against the three print libraries: each library's class
// runs with that library's own behaviour, whichever was loaded first.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "gridkit/brisolet/caldrino.h"
#include "gridkit/caldrino/caldrino.h"
#include "gridkit/dunmoret/brisolet.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/testing/fixed_width_host_form.h"
#include "gridkit/host/testing/recording_printer.h"
#include "gridkit/host/testing/recording_printers.h"
#include "gridkit/host/testing/scripted_message_box.h"

namespace gridkit::print {
namespace {

class PrintLibrariesTest : public ::testing::Test {
 protected:
  PrintLibrariesTest() {
    grid.setColWidth(0, 1000);
    grid.setTextMatrix(0, 0, "Name");
    grid.setTextMatrix(1, 0, "Apples");
  }

  // Prints the grid with a fresh printer; returns the printer's calls and
  // the size the body row was printed in.
  template <class PrintClass>
  std::pair<std::vector<std::string>, double> PrintWith(const auto& print) {
    host::RecordingPrinters printers;
    auto& office = static_cast<host::RecordingPrinter&>(
        printers.Add(std::make_unique<host::RecordingPrinter>("Office", 96, 60)));
    PrintClass job(printers, messages, clock);
    job.setActFrm(&form);
    job.setFgrid(&grid);
    EXPECT_EQ(print(job), "");
    double size = 0;
    for (const host::PrintedText& text : office.Documents().back().pages.front().texts) {
      if (text.text == "Apples") size = text.size;
    }
    return {office.Calls(), size};
  }

  engine::MemoryFlexGrid grid{2, 1, 1};
  host::ScriptedMessageBox messages;
  host::FixedClock clock{0};
  host::FixedWidthHostForm form{100};
};

TEST_F(PrintLibrariesTest, EachLibraryRunsItsOwnClass) {
  ReportOptions large;
  large.LngFontSize = 12;
  const auto withSize = [&large](auto& job) { return job.PrintFromFlexGrid("Office", large); };

  // The reference build abandons after its flexible-grid report has ended.
  const auto [brisoletCalls, brisoletSize] = PrintWith<brisolet::Caldrino>(withSize);
  ASSERT_GE(brisoletCalls.size(), 2u);
  EXPECT_EQ(brisoletCalls[brisoletCalls.size() - 2], "EndDoc");
  EXPECT_EQ(brisoletCalls.back(), "KillDoc");
  EXPECT_EQ(brisoletSize, 12);

  // The same class in the caldrino library ends its document and no more.
  const auto [caldrinoCalls, caldrinoSize] = PrintWith<caldrino::Caldrino>(withSize);
  EXPECT_EQ(caldrinoCalls.back(), "EndDoc");
  EXPECT_EQ(std::count(caldrinoCalls.begin(), caldrinoCalls.end(), "KillDoc"), 0);
  EXPECT_EQ(caldrinoSize, 12);

  // The earlier class takes no size: its body is in 8 points.
  const auto [dunmoretCalls, dunmoretSize] = PrintWith<dunmoret::Brisolet>(
      [](auto& job) { return job.PrintFromFlexGrid("Office", ReportLayoutOptions{}); });
  EXPECT_EQ(dunmoretCalls.back(), "EndDoc");
  EXPECT_EQ(dunmoretSize, 8);
}

// Options a caller keeps are raised to 8 points in place; a temporary or a
// const value is taken too, and the job raises its own copy.
TEST_F(PrintLibrariesTest, TheFlexGridReportTakesOptionsByValueOrToWriteBack) {
  ReportOptions kept;
  kept.LngFontSize = 4;
  const auto [keptCalls, keptSize] = PrintWith<caldrino::Caldrino>(
      [&kept](auto& job) { return job.PrintFromFlexGrid("Office", kept); });
  EXPECT_EQ(kept.LngFontSize, 8);
  EXPECT_EQ(keptSize, 8);

  const ReportOptions small = [] {
    ReportOptions options;
    options.LngFontSize = 4;
    return options;
  }();
  const auto [constCalls, constSize] = PrintWith<caldrino::Caldrino>(
      [&small](auto& job) { return job.PrintFromFlexGrid("Office", small); });
  EXPECT_EQ(small.LngFontSize, 4);
  EXPECT_EQ(constSize, 8);
  const auto [temporaryCalls, temporarySize] = PrintWith<brisolet::Caldrino>(
      [](auto& job) { return job.PrintFromFlexGrid("Office", ReportOptions{}); });
  EXPECT_EQ(temporarySize, 8);
}

}  // namespace
}  // namespace gridkit::print
