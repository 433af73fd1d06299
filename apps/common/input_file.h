// SPDX-License-Identifier: MIT
#pragma once
// Opening an input file for reading, with a message naming the file when it
// cannot be read.

#include <fstream>
#include <string>

namespace gridkit::apps {

// Raises InputError when the path is missing, unreadable, not a regular file
// (a directory, a device, a pipe) or larger than 2 GiB.
std::ifstream OpenInputFile(const std::string& path);

// Raises InputError when reading stopped on an error rather than at the end.
void CheckReadCompleted(const std::ifstream& input, const std::string& path);

}  // namespace gridkit::apps
