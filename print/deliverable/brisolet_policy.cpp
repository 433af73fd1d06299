// This library is the deliverable brisolet.

#include "gridkit/print/print_policy.h"

namespace gridkit::print {

const PrintPolicy& ThisDeliverable() {
  return kBrisoletPolicy;
}

}  // namespace gridkit::print
