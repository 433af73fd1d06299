// SPDX-License-Identifier: MIT
#include "gridkit/print/print_object.h"

#include "gridkit/print/report_jobs.h"

namespace gridkit::print {

// Gives a job this object's printers, services, form and RptFont_, together with the print
// library's policy.
ReportContext JobContext(PrintObject& object, const PrintPolicy& policy) {
  return {object.printers_, object.messages_, object.clock_, object.regional_,
          object.actFrm_,   object.RptFont_,  policy};
}

}  // namespace gridkit::print
