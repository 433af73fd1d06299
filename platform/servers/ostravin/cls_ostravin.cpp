// SPDX-License-Identifier: MIT
#include "cls_ostravin.h"

#include "gridkit/hosting/lent_object.h"

namespace gridkit::servers {

ClsOstravin::ClsOstravin(std::shared_ptr<hosting::HostServices> services, QObject* parent)
    : ClassFace(services, parent), fill_(services->spreadsheet, *services->screen) {}

// The grid is lent in a local, so the lending lasts only for this call; the second argument is
// ignored.
void ClsOstravin::UpdateGridToExcel(QObject* Grd, QObject*) {
  Guard([&] {
    hosting::LentObject<host::FlexGrid> grid;
    hosting::LendFlexGrid(grid, Grd);
    fill_.UpdateGridToExcel(grid.Get());
  });
}

}  // namespace gridkit::servers
