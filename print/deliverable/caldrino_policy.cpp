// This library is the deliverable caldrino.

#include "gridkit/print/print_policy.h"

namespace gridkit::print {

const PrintPolicy& ThisDeliverable() {
  return kCaldrinoPolicy;
}

}  // namespace gridkit::print
