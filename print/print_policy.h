// SPDX-License-Identifier: MIT
#pragma once
// What sets the three print libraries apart, as one small value each: every
// library is built from the same sources and its class hands its own value
// to the report jobs.

#include <cstdint>

namespace gridkit::print {

struct PrintPolicy {
  // KillDoc follows EndDoc at the normal end of a flexible-grid report.
  bool killDocAfterFlexGridEnd = false;
  // The class has no LngFontSize: every report is in this base size.
  int32_t fixedBaseSize = 0;  // 0: the size the caller passes
  // A list view's printed column k shows SubItems(k), by its place among
  // the printed columns, rather than the sub-item under its own header.
  bool listSubItemsByPrintedPosition = false;
};

// The reference build (class Caldrino).
inline constexpr PrintPolicy kBrisoletPolicy{.killDocAfterFlexGridEnd = true};
// Class Caldrino without the abandon after a flexible-grid report.
inline constexpr PrintPolicy kCaldrinoPolicy{};
// The earlier form (class Brisolet): sizes 8, 9 and 10, sub-items by place.
inline constexpr PrintPolicy kDunmoretPolicy{.fixedBaseSize = 8,
                                             .listSubItemsByPrintedPosition = true};

}  // namespace gridkit::print
