// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include "gridkit/export/nastrelle/flex_grid_to_csv_posting.h"
#include "gridkit/hosting/class_face.h"
#include "gridkit/hosting/lent_object.h"

namespace gridkit::servers {

// Nastrelle.FlexGridToCsvPosting: the CSV export, driven by name.
class FlexGridToCsvPosting : public hosting::ClassFace {
  Q_OBJECT
  Q_PROPERTY(QObject* ArgFG READ ArgFG WRITE setArgFG)
  Q_PROPERTY(QObject* MyFont READ MyFont WRITE setMyFont)

 public:
  // services must be non-null and carry a messages object, which is dereferenced here; the
  // spreadsheet goes to the posting as well.
  explicit FlexGridToCsvPosting(std::shared_ptr<hosting::HostServices> services,
                                QObject* parent = nullptr);

  // Reading either property gives back the lent object's source.
  QObject* ArgFG() const { return argFG_.Source(); }
  void setArgFG(QObject* grid);
  QObject* MyFont() const { return myFont_.Source(); }
  void setMyFont(QObject* font);

  // Callers by name may leave out both heading lines; OptionalArguments supplies them as empty
  // strings.
  Q_INVOKABLE void FlexGridToCsv(const QString& ArgHead1, const QString& ArgHead2);

  // What the last export reported in its boxes: {number, description, step}.
  Q_INVOKABLE QVariantList LastErrors() const { return ErrorList(posting_.LastErrors()); }

  QVariantMap OptionalArguments(const QByteArray& method) const override;

 private:
  // The export component; the lent grid and font are passed to it at each FlexGridToCsv call.
  csv::FlexGridToCsvPosting posting_;
  hosting::LentObject<host::FlexGrid> argFG_;
  hosting::LentObject<host::StdFont> myFont_;
};

}  // namespace gridkit::servers
