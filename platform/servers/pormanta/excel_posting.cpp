// SPDX-License-Identifier: MIT
#include "excel_posting.h"

namespace gridkit::servers {

ExcelPosting::ExcelPosting(std::shared_ptr<hosting::HostServices> services, QObject* parent)
    : ClassFace(services, parent),
      posting_(services->spreadsheet, *services->messages, services->regional) {}

void ExcelPosting::setArgFG(QObject* grid) {
  Guard([&] { hosting::LendFlexGrid(argFG_, grid); });
}

void ExcelPosting::setArgDG(QObject* grid) {
  Guard([&] { hosting::LendDataGrid(argDG_, grid); });
}

void ExcelPosting::setArgLV(QObject* list) {
  Guard([&] { hosting::LendListView(argLV_, list); });
}

// The component holds plain references; they are given afresh before each
// call, so that one the host has deleted since reads as nothing.
void ExcelPosting::Lend() {
  posting_.setArgFG(argFG_.Get());
  posting_.setArgDG(argDG_.Get());
  posting_.setArgLV(argLV_.Get());
}

void ExcelPosting::FlexGridToExcel(const QString& argHead1, const QString& argHead2) {
  Guard([&] {
    Lend();
    posting_.FlexGridToExcel(argHead1.toStdString(), argHead2.toStdString());
  });
}

void ExcelPosting::DataGridToExcel(const QString& argHead1, const QString& argHead2) {
  Guard([&] {
    Lend();
    posting_.DataGridToExcel(argHead1.toStdString(), argHead2.toStdString());
  });
}

void ExcelPosting::ListViewToExcel(const QString& argHead1, const QString& argHead2) {
  Guard([&] {
    Lend();
    posting_.ListViewToExcel(argHead1.toStdString(), argHead2.toStdString());
  });
}

QVariantMap ExcelPosting::OptionalArguments(const QByteArray&) const {
  // Every export takes two optional heading lines, empty when left out.
  return {{"argHead1", QString()}, {"argHead2", QString()}};
}

}  // namespace gridkit::servers
