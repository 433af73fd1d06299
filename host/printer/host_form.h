// SPDX-License-Identifier: MIT
#pragma once
// A form of the host, as a report job measures the host's screen with it.

#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

class GRIDKIT_HOST_EXPORT HostForm {
 public:
  virtual ~HostForm() = default;
  // The text's width in the form's current font and scale (twips here).
  virtual double TextWidth(std::string_view text) const = 0;
};

}  // namespace gridkit::host
