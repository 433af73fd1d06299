// SPDX-License-Identifier: MIT
// Calls by name: the platform's errors for a wrong member or argument,
// optional arguments taking the defaults, by-reference arguments coming
// back, errors the component raises reaching the caller, and the host's
// own Qt widgets lent by reference.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>

#include "gridkit/apps/common/grid_json_loader.h"
#include "gridkit/brisolet/caldrino.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/error.h"
#include "gridkit/hosting/class_factory.h"
#include "gridkit/hosting/host_objects.h"
#include "gridkit/hosting/late_binding.h"
#include "gridkit/platform/qtwidgets/table_widget_fill.h"
#include "gridkit/platform/qtwidgets/widget_host_form.h"
#include "hosting_fixture.h"

namespace gridkit::testing {
namespace {

engine::MemoryFlexGrid SalesGrid() {
  return apps::LoadGridJson(GRIDKIT_SAMPLE_GRID);
}

QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", path, "-"});
  pdftotext.waitForFinished();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class LateBindingTest : public HostingTest {
 protected:
  void SetUp() override {
    HostingTest::SetUp();
    RegisterAll();
  }
  hosting::FlexGridObject grid_{SalesGrid()};
  QWidget form_;
};

// Each row names the object, the member, the positional and named arguments, and the number the
// call must raise. For example, "given twice" passes "PDF" by position and PrName by name, so
// PrName is given once each way. It expects 450, the same number as "too many arguments".
TEST_F(LateBindingTest, AWrongMemberOrArgumentRaisesThePlatformsError) {
  Created excel = Create("Pormanta.ExcelPosting");
  Created report = Create("Brisolet.Caldrino");
  Created fill = Create("Ostravin.ClsOstravin");
  const struct {
    const char* what;
    QObject* object;
    const char* member;
    QVariantList arguments;
    QVariantMap named;
    int number;
  } cases[] = {
      {"no such method", excel.get(), "FlexGridToExcle", {}, {}, 438},
      {"too many arguments", excel.get(), "FlexGridToExcel", {"a", "b", "c"}, {}, 450},
      {"a required one left out", report.get(), "PrintFromFlexGrid", {}, {}, 449},
      {"a name it does not have", report.get(), "PrintFromFlexGrid", {"PDF"}, {{"Margin", 1}}, 448},
      {"given twice", report.get(), "PrintFromFlexGrid", {"PDF"}, {{"PrName", "x"}}, 450},
      {"text for a Boolean", report.get(), "PrintFromFlexGrid", {"PDF", "maybe"}, {}, 13},
      {"a list for a Long",
       report.get(),
       "PrintFromFlexGrid",
       {"PDF"},
       {{"TopMargin", QVariantList{1}}},
       13},
      {"out of a Long's range",
       report.get(),
       "PrintFromFlexGrid",
       {"PDF"},
       {{"LeftMargin", 1e12}},
       6},
      {"a number for an object", fill.get(), "UpdateGridToExcel", {12, QVariant()}, {}, 13},
  };
  // SCOPED_TRACE tags any failure with the row's label, so a wrong number points at its case
  // rather than at this loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RaisedBy([&] { CallByName(c.object, c.member, c.arguments, c.named); }), c.number);
  }
}

TEST_F(LateBindingTest, PropertiesByNameRaiseThePlatformsErrors) {
  Created excel = Create("Pormanta.ExcelPosting");
  QTimer notAGrid;
  EXPECT_EQ(RaisedBy([&] { GetProperty(excel.get(), "argXX"); }), 438);
  EXPECT_EQ(RaisedBy([&] { SetProperty(excel.get(), "argFG", 12); }), 13);
  EXPECT_EQ(RaisedBy([&] {
              SetProperty(excel.get(), "argFG", QVariant::fromValue<QObject*>(&notAGrid));
            }),
            13);
  // A write to grid_'s Rows is expected to be refused with 383. argFG on excel, by contrast, takes
  // a set further down.
  EXPECT_EQ(RaisedBy([&] { SetProperty(&grid_, "Rows", 3); }), 383);
  // A null object is expected to raise 91 before any property lookup.
  EXPECT_EQ(RaisedBy([&] { GetProperty(nullptr, "argFG"); }), 91);

  // Written as "ARGFG" but read back as "argFG" with the same object, so property names are
  // matched without regard to case.
  SetProperty(excel.get(), "ARGFG", QVariant::fromValue<QObject*>(&grid_));
  EXPECT_EQ(GetProperty(excel.get(), "argFG").value<QObject*>(), &grid_);
  // Caldrino.Caldrino is a second identifier for a report class. On a fresh object HBold and GBoth
  // both read 3 before anything is set.
  Created report = Create("Caldrino.Caldrino");
  EXPECT_EQ(GetProperty(report.get(), "HBold").toInt(), 3);
  EXPECT_EQ(GetProperty(report.get(), "GBoth").toInt(), 3);
}

TEST_F(LateBindingTest, AnErrorTheComponentRaisesReachesTheCaller) {
  Created fill = Create("Ostravin.ClsOstravin");
  // Two empty variants make the component itself raise 91, and RaisedBy must see that number
  // unchanged.
  EXPECT_EQ(RaisedBy([&] {
              CallByName(fill.get(), "UpdateGridToExcel", {QVariant(), QVariant()});
            }),
            91);
  // A control's own error, told by its widget's errorRaised.
  Created bar = Create("Mirvalo.Mirvalo");
  // With Max at 10, a Value of 11 is refused with the control's own number. The read afterwards
  // shows Value still 0, so a refused set keeps the old value.
  SetProperty(bar.get(), "Max", 10);
  EXPECT_EQ(RaisedBy([&] { SetProperty(bar.get(), "Value", 11); }), -2147220661);
  EXPECT_EQ(GetProperty(bar.get(), "Value").toInt(), 0);
}

TEST_F(LateBindingTest, LeftOutArgumentsTakeTheDefaultsOfTheEarlyBoundCall) {
  Created report = Create("Brisolet.Caldrino");
  SetProperty(report.get(), "Fgrid", QVariant::fromValue<QObject*>(&grid_));
  SetProperty(report.get(), "ActFrm", QVariant::fromValue<QObject*>(&form_));
  // Only "PDF" is passed here, and every other argument is left out.
  EXPECT_EQ(CallByName(report.get(), "PrintFromFlexGrid", {"PDF"}).toString(), "");
  // Read before the early-bound print below, because both calls write to the same PdfPath().
  const QString lateBound = PdfText(PdfPath());

  // Built from the fixture's printers_, messages_ and clock_, the early-bound object prints to the
  // same file with its own defaults. The two extracted texts must then match.
  print::brisolet::Caldrino early(printers_, messages_, clock_);
  qtwidgets::WidgetHostForm form(&form_);
  early.setFgrid(&grid_.Grid());
  early.setActFrm(&form);
  EXPECT_EQ(early.PrintFromFlexGrid(qt::kBuiltInPdfPrinterName), "");
  // Guards against both extractions being empty and so comparing equal.
  EXPECT_FALSE(lateBound.isEmpty());
  EXPECT_EQ(PdfText(PdfPath()), lateBound);
}

TEST_F(LateBindingTest, AnEnumerationArgumentLeavesNoTypeOfTheServerRegistered) {
  // TotalDiffBy and TotalDiffOn are passed by name as plain integers.
  Created report = Create("Dunmoret.Brisolet");
  SetProperty(report.get(), "Fgrid", QVariant::fromValue<QObject*>(&grid_));
  SetProperty(report.get(), "ActFrm", QVariant::fromValue<QObject*>(&form_));
  EXPECT_EQ(CallByName(report.get(), "PrintFromFlexGrid", {"PDF"},
                       {{"TotalDiffBy", 3}, {"TotalDiffOn", 3}})
                .toString(),
            "");
  // A registered type would outlive its server's unloading.
  EXPECT_FALSE(
      QMetaType::fromName("gridkit::servers::ReportFace::HeadDifferenceConstants").isValid());
  EXPECT_FALSE(QMetaType::fromName("gridkit::servers::ReportFace::GroupConstants").isValid());
}

// The last of the nineteen positional arguments goes in as 4 and must read 8 in the caller's list
// afterwards. This holds for both identifiers, so CallByName writes by-reference arguments back
// into arguments.
TEST_F(LateBindingTest, LngFontSizeComesBackByReference) {
  for (const char* identifier : {"Brisolet.Caldrino", "Caldrino.Caldrino"}) {
    SCOPED_TRACE(identifier);
    Created report = Create(identifier);
    SetProperty(report.get(), "Fgrid", QVariant::fromValue<QObject*>(&grid_));
    SetProperty(report.get(), "ActFrm", QVariant::fromValue<QObject*>(&form_));
    QVariantList arguments{"PDF", false, false, true, 0, 0, 0, 0,    "", "",
                           "",    "",    true,  0,    0, 2, 2, true, 4};
    EXPECT_EQ(CallByName(report.get(), "PrintFromFlexGrid", arguments).toString(), "");
    EXPECT_EQ(arguments.last().toInt(), 8);
  }
  // The earlier class has no such argument.
  Created earlier = Create("Dunmoret.Brisolet");
  // Nineteen zeros with "PDF" first: the count that works for both classes above raises 450 here.
  QVariantList nineteen(19, 0);
  nineteen[0] = "PDF";
  EXPECT_EQ(RaisedBy([&] { CallByName(earlier.get(), "PrintFromFlexGrid", nineteen); }), 450);
}

// The table is filled from a second copy of the sample grid. The result of ShowInTableWidget is
// held in lent until the test ends.
TEST_F(LateBindingTest, AQTableWidgetExportsTheSameWorkbookAsTheInMemoryGrid) {
  QTableWidget table;
  const auto lent = qtwidgets::ShowInTableWidget(SalesGrid(), table);
  Created excel = Create("Pormanta.ExcelPosting");
  // The same export runs once with the fixture grid and once with the table widget, and each run
  // starts its own spreadsheet.
  for (QObject* grid : {static_cast<QObject*>(&grid_), static_cast<QObject*>(&table)}) {
    SetProperty(excel.get(), "argFG", QVariant::fromValue(grid));
    CallByName(excel.get(), "FlexGridToExcel", {"Sales by region"}, {{"argHead2", "December"}});
  }
  ASSERT_EQ(spreadsheets_.Started().size(), 2u);
  // No message box may appear in either run.
  EXPECT_TRUE(messages_.Shown().empty());
  const auto& fromGrid = spreadsheets_.Started()[0]->Log();
  // Over 100 entries, so two empty logs cannot pass as equal.
  EXPECT_GT(fromGrid.size(), 100u);
  EXPECT_EQ(spreadsheets_.Started()[1]->Log(), fromGrid);
}

TEST_F(LateBindingTest, AHostObjectGoneSinceItWasLentReadsAsNothing) {
  Created excel = Create("Pormanta.ExcelPosting");
  {
    // shortLived is destroyed at the end of this block while excel still holds it as argFG.
    hosting::FlexGridObject shortLived(SalesGrid());
    SetProperty(excel.get(), "argFG", QVariant::fromValue<QObject*>(&shortLived));
  }
  // The vanished object reads back as null rather than as a dangling pointer.
  EXPECT_EQ(GetProperty(excel.get(), "argFG").value<QObject*>(), nullptr);
  // Not wrapped in RaisedBy: the call returns, and the failure shows up as a message box whose
  // text contains 91.
  CallByName(excel.get(), "FlexGridToExcel");
  ASSERT_FALSE(messages_.Shown().empty());
  EXPECT_NE(messages_.Shown().front().text.find("91"), std::string::npos);
}

}  // namespace
}  // namespace gridkit::testing
