// SPDX-License-Identifier: MIT
#include "flex_grid_to_csv_posting.h"

namespace gridkit::servers {

// The posting gets the spreadsheet and the services' messages; an empty csvFolder leaves the
// posting's output folder as it was.
FlexGridToCsvPosting::FlexGridToCsvPosting(std::shared_ptr<hosting::HostServices> services,
                                           QObject* parent)
    : ClassFace(services, parent), posting_(services->spreadsheet, *services->messages) {
  if (!services->csvFolder.empty()) posting_.setOutputFolder(services->csvFolder);
}

// Setting the property only lends the object; nothing reaches the posting until FlexGridToCsv.
void FlexGridToCsvPosting::setArgFG(QObject* grid) {
  Guard([&] { hosting::LendFlexGrid(argFG_, grid); });
}

void FlexGridToCsvPosting::setMyFont(QObject* font) {
  Guard([&] { hosting::LendFont(myFont_, font); });
}

void FlexGridToCsvPosting::FlexGridToCsv(const QString& ArgHead1, const QString& ArgHead2) {
  // The lent grid and font are handed over anew on each call rather than once when the properties
  // are set.
  Guard([&] {
    posting_.setArgFG(argFG_.Get());
    posting_.setMyFont(myFont_.Get());
    posting_.FlexGridToCsv(ArgHead1.toStdString(), ArgHead2.toStdString());
  });
}

QVariantMap FlexGridToCsvPosting::OptionalArguments(const QByteArray&) const {
  return {{"ArgHead1", QString()}, {"ArgHead2", QString()}};
}

}  // namespace gridkit::servers
