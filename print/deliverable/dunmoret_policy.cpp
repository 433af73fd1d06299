// This library is the deliverable dunmoret.

#include "gridkit/print/print_policy.h"

namespace gridkit::print {

const PrintPolicy& ThisDeliverable() {
  return kDunmoretPolicy;
}

}  // namespace gridkit::print
