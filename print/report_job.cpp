// SPDX-License-Identifier: MIT
#include "gridkit/print/report_job.h"

namespace gridkit::print {

// The job holds the state, printer and options by reference, so each must outlive it; baseSize is
// kept as given.
ReportJob::ReportJob(ReportState& state, host::Printer& printer, const ReportOptions& options,
                     int32_t baseSize, JobServices services)
    : state_(state), printer_(printer), options_(options), base_(baseSize), services_(services) {}

}  // namespace gridkit::print
