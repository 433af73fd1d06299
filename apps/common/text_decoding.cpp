// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/text_decoding.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "gridkit/apps/common/app_errors.h"

namespace gridkit::apps {

namespace {

// Only these three --encoding spellings are mapped to iconv names; anything else returns nullptr,
// which DecodeToUtf8 reports as a usage error.
const char* IconvName(const std::string& encoding) {
  if (encoding == "latin1") return "ISO-8859-1";
  if (encoding == "cp1252") return "CP1252";
  if (encoding == "utf-16") return "UTF-16";
  return nullptr;
}

}  // namespace

std::string DecodeToUtf8(std::string_view bytes, const std::string& encoding) {
  const char* name = IconvName(encoding);
  if (name == nullptr) {
    throw UsageError("--encoding takes " + std::string(kEncodingNames) + ", not '" + encoding +
                     "'");
  }
  const iconv_t converter = iconv_open("UTF-8", name);
  // iconv_open signals failure by returning (iconv_t)-1, not nullptr.
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    throw InputError("the C library cannot convert from " + encoding);
  }
  // The converter is closed on every return and every throw below.
  const std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);
  // A unit the encoding does not define is skipped as one U+FFFD.
  const size_t unit = encoding == "utf-16" ? 2 : 1;
  std::string out;
  char buffer[4096];
  // iconv takes a non-const char**, but it only advances the pointer through the input.
  char* in = const_cast<char*>(bytes.data());
  size_t left = bytes.size();
  while (left > 0) {
    char* next = buffer;
    size_t room = sizeof buffer;
    const size_t result = iconv(converter, &in, &left, &next, &room);
    out.append(buffer, static_cast<size_t>(next - buffer));
    // A successful call has used all remaining input, so the loop ends. E2BIG only means the
    // 4096-byte buffer filled up, so the loop goes round again with an empty buffer.
    if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ, or EINVAL for a unit cut off at the end.
    out += "\xEF\xBF\xBD";
    // The skip is capped at what is left. For example, UTF-16 input with an odd trailing byte
    // stops with one byte left; that byte is skipped, one U+FFFD is added, and the loop ends.
    const size_t skip = std::min(unit, left);
    in += skip;
    left -= skip;
  }
  return out;
}

}  // namespace gridkit::apps
