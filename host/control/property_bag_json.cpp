// SPDX-License-Identifier: MIT
// The property bag's JSON text, kept apart so that only this file sees the
// JSON library.

#include "gridkit/host/control/property_bag.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "gridkit/host/error.h"
#include "gridkit/host/text/characters.h"
#include "gridkit/host/text/json_nesting.h"

namespace gridkit::host {

namespace {

// Ordered, so that the members keep the order the properties were written in.
using Json = nlohmann::ordered_json;

// Every reading or writing failure in this file ends here: a 380 error whose text begins "Invalid
// property value: ".
[[noreturn]] void Invalid(const std::string& what) {
  throw Error(err::kInvalidPropertyValue, "Invalid property value: " + what);
}

std::string Quoted(const std::string& name) {
  return "property \"" + name + "\"";
}

constexpr const char* kPicture = "Picture";
// Kinds that plain JSON would not bring back as themselves: each is an object
// with one member named after the kind.
constexpr const char* kInteger = "Integer";  // 16-bit
constexpr const char* kSingle = "Single";
constexpr const char* kColor = "Color";
constexpr const char* kEmpty = "Empty";
constexpr const char* kDate = "Date";

// Tagged(kInteger, 5) gives {"Integer": 5}, the one-member form that ObjectValue recognises
// through IsKindTag.
Json Tagged(const char* kind, Json value) {
  Json j = Json::object();
  j[kind] = std::move(value);
  return j;
}
// IsFontMember checks against these names, so that an object with any other member is refused
// instead of being read as a font.
constexpr const char* kFontMembers[] = {"Name",   "Size",      "Bold",
                                        "Italic", "Underline", "Strikethrough"};

// JSON has no NaN or infinity; writing them as null would lose the property.
double FiniteNumber(const std::string& name, double d) {
  if (!std::isfinite(d)) Invalid(Quoted(name) + " is not a finite number");
  return d;
}

// A text that cannot be written as JSON is an error rather than a mangled
// copy.
Json TextJson(const std::string& name, const std::string& text) {
  // dump throws type_error on text that is not valid UTF-8. Trying it here turns that into a 380
  // error that names the property.
  Json j = text;
  try {
    (void)j.dump();
  } catch (const Json::type_error&) {
    Invalid(Quoted(name) + " is not valid UTF-8 text");
  }
  return j;
}

// Each byte becomes two lower-case digits, high nibble first: byte 0xA7 gives "a7", and three
// bytes give six characters.
std::string HexOf(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (unsigned char byte : bytes) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0F]);
  }
  return hex;
}

std::string BytesOf(const std::string& name, const std::string& hex) {
  // Odd lengths are refused before the loop, which keeps hex[i + 1] in range. Each pair is read
  // high then low: "a7" gives 10 * 16 + 7 = 167.
  if (hex.size() % 2 != 0) Invalid(Quoted(name) + " has a picture of odd hex length");
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigitValue(hex[i]);
    const int low = HexDigitValue(hex[i + 1]);
    if (high < 0 || low < 0) Invalid(Quoted(name) + " has a picture that is not hex bytes");
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

Json ToJsonValue(const std::string& name, const PropertyValue& value) {
  struct Visitor {
    const std::string& name;
    Json operator()(Nothing) const { return nullptr; }
    Json operator()(bool b) const { return b; }
    Json operator()(int16_t n) const { return Tagged(kInteger, n); }
    Json operator()(int32_t n) const { return n; }
    Json operator()(float f) const {
      // The single's shortest digits, which read back as a double and
      // narrowed give the same single.
      FiniteNumber(name, f);
      const std::string text = ToText(f);
      double d = 0;
      // from_chars parses the digits as a double, and that double is what the Single tag carries.
      std::from_chars(text.data(), text.data() + text.size(), d);
      return Tagged(kSingle, d);
    }
    Json operator()(double d) const { return FiniteNumber(name, d); }
    Json operator()(const std::string& s) const { return TextJson(name, s); }
    // The colour is tagged so it does not read back as a plain 32-bit integer or a double.
    Json operator()(OleColor c) const { return Tagged(kColor, c.value); }
    Json operator()(Empty) const { return Tagged(kEmpty, nullptr); }
    Json operator()(Date d) const { return Tagged(kDate, FiniteNumber(name, d.serial)); }
    Json operator()(const StdFont& font) const {
      Json j = Json::object();
      j["Name"] = TextJson(name, font.Name);
      // Only the size can be non-finite; the four flags are written as JSON Booleans as they
      // stand.
      j["Size"] = FiniteNumber(name, font.Size);
      j["Bold"] = font.Bold;
      j["Italic"] = font.Italic;
      j["Underline"] = font.Underline;
      j["Strikethrough"] = font.Strikethrough;
      return j;
    }
    Json operator()(const StdPicture& picture) const {
      Json j = Json::object();
      j[kPicture] = HexOf(picture.Data);
      return j;
    }
  };
  return std::visit(Visitor{name}, value);
}

StdFont FontOf(const std::string& name, const Json& j) {
  StdFont font;
  // Only the members that are present are read; an absent one keeps its StdFont default.
  for (const auto& [key, member] : j.items()) {
    if (key == "Name") {
      if (!member.is_string()) Invalid(Quoted(name) + " has a font Name that is not a text");
      font.Name = member.get<std::string>();
    } else if (key == "Size") {
      if (!member.is_number()) Invalid(Quoted(name) + " has a font Size that is not a number");
      font.Size = member.get<double>();
    } else {
      // ObjectValue has already refused any key that is not a font member, so a key that is not
      // one of the first five here can only be Strikethrough.
      bool* flag = key == "Bold"        ? &font.Bold
                   : key == "Italic"    ? &font.Italic
                   : key == "Underline" ? &font.Underline
                                        : &font.Strikethrough;
      if (!member.is_boolean()) {
        Invalid(Quoted(name) + " has a font " + key + " that is not true or false");
      }
      *flag = member.get<bool>();
    }
  }
  return font;
}

bool IsFontMember(const std::string& key) {
  for (const char* member : kFontMembers) {
    if (key == member) return true;
  }
  return false;
}

// The value of a kind tag's member.
PropertyValue TaggedValue(const std::string& name, const std::string& kind, const Json& v) {
  const std::string what = Quoted(name) + " has a " + kind + " that is ";
  // An Empty tag needs null as its member; every other tag needs a number.
  if (kind == kEmpty) {
    if (!v.is_null()) Invalid(what + "not null");
    return Empty{};
  }
  if (!v.is_number()) Invalid(what + "not a number");
  const double d = v.get<double>();
  if (kind == kSingle) {
    // From half a step above the largest single on, it would round to infinity.
    if (!std::isfinite(d) || std::fabs(d) >= 0x1.ffffffp127) {
      Invalid(what + "beyond a single");
    }
    return static_cast<float>(d);
  }
  if (kind == kDate) return Date{FiniteNumber(name, d)};
  // Whole numbers in range only.
  const bool color = kind == kColor;
  // An Integer must lie in -32768..32767 and a Color in 0..4294967295. Both must be written
  // without a fraction or exponent: {"Color": 255.0} and {"Integer": 40000} are refused.
  const double low = color ? 0 : std::numeric_limits<int16_t>::min();
  const double high =
      color ? std::numeric_limits<uint32_t>::max() : std::numeric_limits<int16_t>::max();
  if (!v.is_number_integer() || d < low || d > high) Invalid(what + "out of its range");
  // The range check has already passed, so reading through int64_t converts the value exactly.
  if (color) return OleColor{static_cast<uint32_t>(v.get<int64_t>())};
  return static_cast<int16_t>(v.get<int64_t>());
}

bool IsKindTag(const std::string& key) {
  for (const char* tag : {kInteger, kSingle, kColor, kEmpty, kDate}) {
    if (key == tag) return true;
  }
  return false;
}

PropertyValue ObjectValue(const std::string& name, const Json& j) {
  // Only an object with exactly one member named after a kind is a tagged value. {"Integer": 1,
  // "Size": 2} falls through and is refused below, because "Integer" is not a font member.
  if (j.size() == 1 && IsKindTag(j.begin().key())) {
    return TaggedValue(name, j.begin().key(), j.begin().value());
  }
  // A Picture member makes the object a picture, and the object may then hold no other member.
  if (j.contains(kPicture)) {
    if (j.size() != 1) Invalid(Quoted(name) + " has members beside its Picture");
    const Json& hex = j.at(kPicture);
    if (!hex.is_string()) Invalid(Quoted(name) + " has a Picture that is not a hex text");
    return StdPicture{BytesOf(name, hex.get<std::string>())};
  }
  // An empty object is refused; otherwise FontOf would read it as a font with every default.
  if (j.empty()) Invalid(Quoted(name) + " is an empty object, neither a font nor a picture");
  // All keys are checked before FontOf runs, and FontOf relies on this when it maps leftover keys.
  for (const auto& [key, member] : j.items()) {
    (void)member;
    if (!IsFontMember(key)) {
      Invalid(Quoted(name) + " has an unknown member \"" + key +
              "\" (neither a font nor a picture)");
    }
  }
  return FontOf(name, j);
}

PropertyValue FromJsonValue(const std::string& name, const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return Nothing{};
    case Json::value_t::boolean:
      return j.get<bool>();
    case Json::value_t::number_integer: {
      // Whole numbers outside the 32-bit range become doubles: -3000000000 reads as a double,
      // while -5 reads as a 32-bit integer.
      const int64_t n = j.get<int64_t>();
      if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
        return static_cast<int32_t>(n);
      }
      return static_cast<double>(n);
    }
    case Json::value_t::number_unsigned: {
      // The parser stores non-negative whole numbers as unsigned, so 5 arrives here and still
      // reads as a 32-bit integer.
      const uint64_t n = j.get<uint64_t>();
      if (n <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        return static_cast<int32_t>(n);
      }
      return static_cast<double>(n);
    }
    case Json::value_t::number_float:
      // A number written with a fraction or exponent stays a double, so 2.0 does not become an
      // integer.
      return j.get<double>();
    case Json::value_t::string:
      return j.get<std::string>();
    case Json::value_t::object:
      return ObjectValue(name, j);
    case Json::value_t::array:
      // Invalid never returns, so this case cannot fall into the default one.
      Invalid(Quoted(name) + " holds an array");
    default:
      Invalid(Quoted(name) + " holds a value of no property kind");
  }
}

// The parser's message without its "[json.exception...] " tag.
std::string ParseErrorText(const Json::parse_error& error) {
  const std::string what = error.what();
  const size_t tagEnd = what.find("] ");
  return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

}  // namespace

std::string PropertyBag::ToJson() const {
  Json root = Json::object();
  for (const auto& [name, value] : entries_) {
    // Each value is converted and checked here, so a bad value raises an error that names its
    // property before the whole text is dumped.
    root[name] = ToJsonValue(name, value);
  }
  try {
    // The text is indented by two spaces, and members appear in the order the properties were
    // written.
    return root.dump(2);
  } catch (const Json::type_error&) {
    // The values were checked above: only a name can be left.
    Invalid("a property name is not valid UTF-8 text");
  }
}

PropertyBag PropertyBag::FromJson(std::string_view json) {
  // Nesting depth is checked before parsing, so text nested too deeply never reaches the parser.
  if (JsonNestingDepth(json) > kMostJsonNesting) {
    Invalid("the saved properties nest arrays and objects deeper than " +
            std::to_string(kMostJsonNesting) + " levels");
  }
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::parse_error& error) {
    Invalid("the saved properties are not JSON text (" + ParseErrorText(error) + ")");
  } catch (const Json::out_of_range&) {
    // The parser raises out_of_range for a number too large for a double.
    Invalid("the saved properties hold a number beyond the range of a double");
  } catch (const Json::exception& error) {
    Invalid(std::string("the saved properties cannot be read (") + error.what() + ")");
  }
  // Valid JSON that is not an object, such as "[1]" or "3", is refused.
  if (!root.is_object()) Invalid("the saved properties are not a JSON object");

  // A name given twice keeps its first place and its last value, as writing
  // it twice would.
  PropertyBag bag;
  for (const auto& [name, value] : root.items()) {
    // Entries are added directly instead of through WriteProperty, so a value equal to a default
    // is kept as it was read.
    bag.entries_.emplace_back(name, FromJsonValue(name, value));
  }
  return bag;
}

}  // namespace gridkit::host
