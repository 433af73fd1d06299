// SPDX-License-Identifier: MIT
#include "gridkit/print/amount_text.h"

#include <cctype>

#include "gridkit/host/text/blanks.h"

namespace gridkit::print {

namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool SkipPrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool SkipCurrency(std::string_view& text) {
  // Euro and pound are matched as UTF-8 byte sequences, so the text must be UTF-8.
  return SkipPrefix(text, "$") || SkipPrefix(text, "\u20AC") || SkipPrefix(text, "\u00A3");
}

// Digits whole (1234567) or grouped in threes (1,234,567).
bool SkipWholePart(std::string_view& text) {
  size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits]))
    ++digits;
  if (digits == 0) return false;
  size_t end = digits;
  // Grouping is tried only when the first run has one to three digits: in 1234,567 the part 1234
  // is taken and ',567' is left, which IsPlainAmount rejects.
  if (end < text.size() && text[end] == ',' && digits <= 3) {
    while (end + 4 <= text.size() && text[end] == ',' && IsDigit(text[end + 1]) &&
           IsDigit(text[end + 2]) && IsDigit(text[end + 3])) {
      end += 4;
    }
    // A comma after the last full group rejects the text: 1,23 stops at its first comma.
    if (end < text.size() && text[end] == ',') return false;
  }
  text.remove_prefix(end);
  return true;
}

bool IsPlainAmount(std::string_view text) {
  // A sign may come before or after the currency sign: -$5 and $-5 both pass, with at most one of
  // each.
  if (SkipPrefix(text, "-") || SkipPrefix(text, "+")) {
    SkipCurrency(text);
  } else if (SkipCurrency(text)) {
    if (!SkipPrefix(text, "-")) SkipPrefix(text, "+");
  }
  if (!SkipWholePart(text)) return false;
  if (SkipPrefix(text, ".")) {
    size_t decimals = 0;
    while (decimals < text.size() && IsDigit(text[decimals]))
      ++decimals;
    if (decimals == 0) return false;
    text.remove_prefix(decimals);
  }
  SkipPrefix(text, "%");
  return text.empty();
}

}  // namespace

bool ReadsAsAmount(std::string_view text) {
  text = host::TrimBlanks(text);
  // For (1,234.50) the inside is trimmed and checked on its own, so a sign inside, as in (-5),
  // also passes.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    return IsPlainAmount(host::TrimBlanks(text.substr(1, text.size() - 2)));
  }
  return IsPlainAmount(text);
}

}  // namespace gridkit::print
