// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include "gridkit/export/ostravin/cls_ostravin.h"
#include "gridkit/hosting/class_face.h"

namespace gridkit::servers {

// Ostravin.ClsOstravin: the plain grid-to-sheet fill, driven by name.
class ClsOstravin : public hosting::ClassFace {
  Q_OBJECT

 public:
  explicit ClsOstravin(std::shared_ptr<hosting::HostServices> services, QObject* parent = nullptr);

  // M is an object reference, taken and not used.
  Q_INVOKABLE void UpdateGridToExcel(QObject* Grd, QObject* M);

 private:
  sheet::ClsOstravin fill_;
};

}  // namespace gridkit::servers
