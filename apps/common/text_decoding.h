// SPDX-License-Identifier: MIT
#pragma once
// A CSV file in an encoding other than UTF-8, turned into UTF-8 (through the
// C library's iconv): Latin-1, Windows-1252 or UTF-16 (with its byte order
// mark; big-endian without one).

#include <string>
#include <string_view>

namespace gridkit::apps {

// The encodings --encoding names.
inline constexpr const char* kEncodingNames = "latin1, cp1252, utf-16";

// Raises UsageError for an encoding it does not know. A byte sequence the
// encoding does not define becomes U+FFFD.
std::string DecodeToUtf8(std::string_view bytes, const std::string& encoding);

}  // namespace gridkit::apps
