/*
 * The first call makes one widget session, which lasts until the process exits.
 */
#include "bench_session.h"

#include "gridkit/platform/qtwidgets/widget_session.h"

namespace gridkit::bench {

void EnsureQtApplication() {
  static const qt::WidgetSession session;
}

}  // namespace gridkit::bench
