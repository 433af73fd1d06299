// SPDX-License-Identifier: MIT
#include "gridkit/entry/common/point_position.h"

#include "gridkit/host/text/utf8.h"

namespace gridkit::entry {

int32_t PointPosition(std::string_view text) {
  const size_t point = text.find('.');
  if (point == std::string_view::npos) return 0;
  return static_cast<int32_t>(host::CharCount(text.substr(0, point))) + 1;
}

}  // namespace gridkit::entry
