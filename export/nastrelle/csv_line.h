// SPDX-License-Identifier: MIT
#pragma once
// Lines of the comma-separated file: a field that holds a comma, a double
// quote, a carriage return or a line feed is written in double quotes with
// its quotes doubled, so that it reads back as one field; every other field
// is written as it stands. The file is UTF-8: bytes that are not (and
// non-characters) are written as U+FFFD.

#include <string>
#include <string_view>

namespace gridkit::csv {

void AppendField(std::string& line, std::string_view field);

inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace gridkit::csv
