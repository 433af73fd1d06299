// SPDX-License-Identifier: MIT
#pragma once
// A file of the bundled samples: installed beside the program
// (bin/../share/gridkit/samples), else in the folder the build keeps it in.

#include <string>

namespace gridkit::apps {

std::string BundledSample(const std::string& name, const std::string& buildFolder);

}  // namespace gridkit::apps
