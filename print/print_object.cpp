#include "gridkit/print/print_object.h"

#include "gridkit/print/print_policy.h"
#include "gridkit/print/report_jobs.h"

namespace gridkit::print {

PrintObject::PrintObject(host::Printers& printers, host::MessageBox& messages,
                         const host::Clock& clock, host::RegionalSettings regional)
    : printers_(printers), messages_(messages), clock_(clock), regional_(std::move(regional)) {}

ReportContext PrintObject::Context() {
  return {printers_, messages_, clock_, regional_, actFrm_, RptFont_, ThisDeliverable()};
}

}  // namespace gridkit::print
