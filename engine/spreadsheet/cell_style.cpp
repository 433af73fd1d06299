// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/cell_style.h"

#include <bit>
#include <functional>

#include "gridkit/host/error.h"

namespace gridkit::engine {

// Starts from the number format's hash and folds each other field in through mix, so styles equal
// under the defaulted operator== hash alike. The three flags are packed into one value (bold 1,
// italic 2, font colour 4), so bold alone and italic alone mix different numbers.
size_t CellStyleHash::operator()(const CellStyle& s) const {
  size_t h = std::hash<std::string>{}(s.numberFormat);
  // Each fold XORs in the value plus a constant and two shifted copies of h, so the order in which
  // fields are folded changes the result.
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(std::hash<std::string>{}(s.fontName));
  mix(std::hash<double>{}(s.fontSize));
  mix((s.bold ? 1u : 0u) | (s.italic ? 2u : 0u) | (s.hasFontColor ? 4u : 0u));
  mix(s.fontColor);
  // Both alignments go into one value, horizontal in the upper 32 bits and vertical in the lower:
  // horizontal 2 and vertical 3 mix (2 << 32) | 3.
  mix(static_cast<size_t>(static_cast<uint32_t>(s.horizontalAlignment)) << 32 |
      static_cast<uint32_t>(s.verticalAlignment));
  return h;
}

namespace {

// The number of slots in the cache of recent changes; each slot holds one change, and a later
// change that maps to the same slot replaces it.
constexpr size_t kRecentChanges = 4096;
// 2^24 = 16,777,216 distinct styles, the limit Intern enforces.
constexpr size_t kMaxStyles = size_t{1} << 24;

// A number carries bools (any nonzero is true), sizes, colours and alignment codes; text carries
// the number format and the font name. Giving a colour also sets hasFontColor, so the style leaves
// the automatic colour.
void Apply(CellStyle& style, StyleProperty property, double number, std::string_view text) {
  switch (property) {
    case StyleProperty::NumberFormat:
      style.numberFormat = text;
      break;
    case StyleProperty::FontName:
      style.fontName = text;
      break;
    case StyleProperty::FontSize:
      style.fontSize = number;
      break;
    case StyleProperty::Bold:
      style.bold = number != 0;
      break;
    case StyleProperty::Italic:
      style.italic = number != 0;
      break;
    case StyleProperty::FontColor:
      style.hasFontColor = true;
      style.fontColor = static_cast<uint32_t>(number);
      break;
    case StyleProperty::HorizontalAlignment:
      style.horizontalAlignment = static_cast<int32_t>(number);
      break;
    case StyleProperty::VerticalAlignment:
      style.verticalAlignment = static_cast<int32_t>(number);
      break;
  }
}

// Whether applying the value would leave the style as it is.
bool Holds(const CellStyle& style, StyleProperty property, double number, std::string_view text) {
  // Converts values exactly as Apply does, so With skips work only when Apply would change
  // nothing. A colour holds only once hasFontColor is set, so colour 0 on an automatic-colour
  // style counts as a change.
  switch (property) {
    case StyleProperty::NumberFormat:
      return style.numberFormat == text;
    case StyleProperty::FontName:
      return style.fontName == text;
    case StyleProperty::FontSize:
      return style.fontSize == number;
    case StyleProperty::Bold:
      return style.bold == (number != 0);
    case StyleProperty::Italic:
      return style.italic == (number != 0);
    case StyleProperty::FontColor:
      return style.hasFontColor && style.fontColor == static_cast<uint32_t>(number);
    case StyleProperty::HorizontalAlignment:
      return style.horizontalAlignment == static_cast<int32_t>(number);
    case StyleProperty::VerticalAlignment:
      return style.verticalAlignment == static_cast<int32_t>(number);
  }
  // Reached only for a value outside the enumerators; false sends With down the path that builds a
  // style.
  return false;
}

// The two properties whose cache key is a hash of text, which two different texts may share.
bool IsTextProperty(StyleProperty property) {
  return property == StyleProperty::NumberFormat || property == StyleProperty::FontName;
}

const std::string& TextOf(const CellStyle& style, StyleProperty property) {
  return property == StyleProperty::NumberFormat ? style.numberFormat : style.fontName;
}

}  // namespace

// The cache starts with default Change entries whose from is UINT32_MAX, so an empty slot matches
// no real id; interning the default CellStyle first makes its id 0.
StyleTable::StyleTable() : recent_(kRecentChanges) {
  Intern(CellStyle{});
}

// Three steps: a change that alters nothing returns from; otherwise the slot for (from, property,
// value) is checked; on a miss the style is built, interned and the slot overwritten.
uint32_t StyleTable::With(uint32_t from, StyleProperty property, double number,
                          std::string_view text) {
  // Most changes of an export set what the cell already has (not bold, not
  // italic): no look-up at all.
  if (Holds(styles_[from], property, number, text)) return from;
  const bool isText = IsTextProperty(property);
  // For numbers the double's bit pattern is the key, so 0.0 and -0.0 get different keys and merely
  // miss each other's slot.
  const uint64_t key =
      isText ? std::hash<std::string_view>{}(text) : std::bit_cast<uint64_t>(number);
  size_t slot = key ^ (static_cast<size_t>(from) * 0x9e3779b97f4a7c15ULL) ^
                (static_cast<size_t>(property) << 7);
  // Folding the high bits down before the modulo lets the upper bits of the key and of the
  // multiplied id pick the slot too.
  slot = (slot ^ (slot >> 29)) % kRecentChanges;
  Change& change = recent_[slot];
  // For text a matching key alone is not enough, since different texts can hash alike; the cached
  // result's text is compared as well.
  if (change.from == from && change.property == property && change.key == key &&
      (!isText || TextOf(styles_[change.to], property) == text)) {
    return change.to;
  }
  CellStyle style = styles_[from];
  Apply(style, property, number, text);
  const uint32_t to = Intern(style);
  change = Change{from, to, key, property};
  return to;
}

// ids_ maps each style back to its index in styles_; a new style gets the next index and is stored
// in both.
uint32_t StyleTable::Intern(const CellStyle& style) {
  auto found = ids_.find(style);
  if (found != ids_.end()) return found->second;
  // Cells keep a style in 24 bits.
  if (styles_.size() >= kMaxStyles) {
    throw Error(err::kApplicationDefined, "Too many different cell formats.");
  }
  const auto id = static_cast<uint32_t>(styles_.size());
  styles_.push_back(style);
  ids_.emplace(style, id);
  return id;
}

}  // namespace gridkit::engine
