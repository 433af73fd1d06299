// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include "gridkit/export/excel_posting.h"
#include "gridkit/hosting/class_face.h"
#include "gridkit/hosting/lent_object.h"

namespace gridkit::servers {

// Pormanta.ExcelPosting: the grid exports, driven by name.
class ExcelPosting : public hosting::ClassFace {
  Q_OBJECT
  Q_PROPERTY(QObject* argFG READ argFG WRITE setArgFG)
  Q_PROPERTY(QObject* argDG READ argDG WRITE setArgDG)
  Q_PROPERTY(QObject* argLV READ argLV WRITE setArgLV)

 public:
  // The posting takes the spreadsheet, the messages and the regional settings from services, so
  // services must carry a messages object.
  explicit ExcelPosting(std::shared_ptr<hosting::HostServices> services, QObject* parent = nullptr);

  // Each source is set as a property and stays lent until it is replaced; reading a property gives
  // back the lent object's source.
  QObject* argFG() const { return argFG_.Source(); }
  void setArgFG(QObject* grid);
  QObject* argDG() const { return argDG_.Source(); }
  void setArgDG(QObject* grid);
  QObject* argLV() const { return argLV_.Source(); }
  void setArgLV(QObject* list);

  // Each export first passes all three lent sources through Lend, then the two heading lines.
  Q_INVOKABLE void FlexGridToExcel(const QString& argHead1, const QString& argHead2);
  Q_INVOKABLE void DataGridToExcel(const QString& argHead1, const QString& argHead2);
  Q_INVOKABLE void ListViewToExcel(const QString& argHead1, const QString& argHead2);

  // What the last export reported in its boxes: {number, description, step}.
  Q_INVOKABLE QVariantList LastErrors() const { return ErrorList(posting_.LastErrors()); }

  QVariantMap OptionalArguments(const QByteArray& method) const override;

 private:
  // Passes the current lent objects to the posting; every export calls it before doing anything
  // else.
  void Lend();

  // The component keeps plain references to the sources, which Lend refreshes.
  sheet::ExcelPosting posting_;
  hosting::LentObject<host::FlexGrid> argFG_;
  hosting::LentObject<host::DataGrid> argDG_;
  hosting::LentObject<host::ListView> argLV_;
};

}  // namespace gridkit::servers
