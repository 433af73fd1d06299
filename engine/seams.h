// SPDX-License-Identifier: MIT
#pragma once
// The engines run the seams: the host's interfaces, value types and helpers
// are their vocabulary, named in engine code without their namespace.

namespace gridkit::host {}

namespace gridkit::engine {

using namespace ::gridkit::host;

}  // namespace gridkit::engine
