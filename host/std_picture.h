// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// Picture object (a mouse icon, say) passed by reference between the host and
/// the components: the bytes of the image file it was loaded from.
struct GRIDKIT_HOST_EXPORT StdPicture {
  std::string Data;  ///< the image file's bytes

  bool operator==(const StdPicture&) const = default;
};

}  // namespace gridkit::host
