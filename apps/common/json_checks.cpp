// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/json_checks.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/input_file.h"
#include "gridkit/host/text/json_nesting.h"

namespace gridkit::apps {

namespace {

// The only keys a font object may hold; CheckKeys in Font refuses any other, so a misspelt "sise"
// is reported rather than left out.
constexpr std::array<std::string_view, 2> kFontKeys{"name", "size"};

// What a message says was found: numbers, true, false and null as they are,
// texts, arrays and objects by their kind only (a value may be megabytes).
std::string Found(const json& value) {
  // Numbers, booleans and null are dumped as written (3.5 gives "3.5", null gives "null").
  // Objects, arrays and texts are named by kind only, so a message never copies a large value.
  switch (value.type()) {
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a text";
    default:
      return value.dump();
  }
}

// The parser's own message, without its "[json.exception...] " prefix.
std::string ParseMessage(const json::parse_error& error) {
  std::string_view message = error.what();
  if (const size_t end = message.find("] "); message.starts_with("[") && end != message.npos) {
    message.remove_prefix(end + 2);
  }
  return std::string(message);
}

}  // namespace

// For example, Indexed("records", 3) gives "records[3]", and Indexed(Indexed("items", 0), 2) gives
// "items[0][2]".
std::string Indexed(const std::string& where, size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

// Every check ends here, so each message starts with the name given to the constructor, as in
// "grid.json: font must be an object with name and size". It never returns.
void JsonChecks::Fail(const std::string& message) const {
  throw InputError(name_ + ": " + message);
}

namespace {

// The document of the input, its parser's failures told in the checks' words.
template <class Input>
json ParsedOrFailed(const JsonChecks& checks, Input&& input,
                    const json::parser_callback_t& callback = nullptr) {
  // Only the parser's parse_error and out_of_range are turned into InputError; any other exception
  // passes through unchanged. Fail never returns, so no value is needed after the catch blocks.
  try {
    return json::parse(std::forward<Input>(input), callback);
  } catch (const json::parse_error& error) {
    checks.Fail("not valid JSON: " + ParseMessage(error));
  } catch (const json::out_of_range&) {
    checks.Fail("holds a number beyond the range of a double");
  }
}

}  // namespace

json JsonChecks::Parse(std::string_view text) const {
  // The depth is measured on the raw text before json::parse runs, so a document nested too deep
  // is refused without being parsed.
  if (host::JsonNestingDepth(text) > host::kMostJsonNesting) {
    Fail("arrays and objects nest deeper than " + std::to_string(host::kMostJsonNesting) +
         " levels");
  }
  return ParsedOrFailed(*this, text);
}

// The whole file is read into one string. CheckReadCompleted runs before Parse, so a read that
// stopped early is reported as such rather than as JSON cut short.
json JsonChecks::ParseFile(const std::string& path) const {
  std::ifstream input = OpenInputFile(path);
  const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  CheckReadCompleted(input, path);
  return Parse(text);
}

namespace {

// Where a streamed reading is: under which top-level key, and whether that
// key's value is an array.
struct StreamPlace {
  // The most recent key at depth 1; it stays set while that key's value is being read.
  std::string topKey;
  // Whether the value that started last at depth 1 is an array (true) or an object (false);
  // scalars at depth 1 leave it unchanged.
  bool inArray = false;
  // Set on the first sight of the streamed key, so a second occurrence can be refused.
  bool keySeen = false;
};

// Follows the top-level keys, hands take what lies inside the array under
// key, and refuses nesting deeper than gridkit reads.
json::parser_callback_t Streaming(const JsonChecks& checks, std::string_view key,
                                  const JsonChecks::Take& take, StreamPlace& place) {
  // The lambda holds checks, take and place by reference, so all three must outlive the parse.
  // Both streamed readers keep them alive on their own stack frames. The callback's depth is the
  // nesting of the value being opened: the top-level object starts at depth 0, its keys and values
  // come at depth 1, and the elements of a top-level array come at depth 2.
  return [&checks, key, &take, &place](int depth, json::parse_event_t event, json& parsed) {
    const bool starts =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    // depth + 1 is the level of the container being opened, so the top-level object counts as
    // level 1. The limit is the same one Parse applies with JsonNestingDepth.
    if (starts && static_cast<size_t>(depth) + 1 > host::kMostJsonNesting) {
      checks.Fail("arrays and objects nest deeper than " + std::to_string(host::kMostJsonNesting) +
                  " levels");
    }
    if (depth == 1) {
      if (event == json::parse_event_t::key) {
        // On a key event the parser passes the key text in parsed.
        place.topKey = parsed.get<std::string>();
        // Its elements are taken as they pass: a second one cannot replace
        // the first, as a later key does in a document.
        if (place.topKey == key && std::exchange(place.keySeen, true)) {
          checks.Fail(std::string(key) + " is given twice");
        }
      }
      if (starts) place.inArray = event == json::parse_event_t::array_start;
      // Every event at depth 1 is kept, so the returned document holds all top-level keys. For the
      // streamed key it holds whatever take did not drop.
      return true;
    }
    // Events at depth 0, events under any other key, and events inside an object-valued key are
    // all kept. Only elements inside the streamed key's array reach take, and a false from take
    // makes the parser drop that element.
    if (depth < 2 || !place.inArray || place.topKey != key) return true;
    return take(depth, event, parsed);
  };
}

}  // namespace

json JsonChecks::ParseStreamed(std::string_view text, std::string_view key,
                               const Take& take) const {
  // A fresh StreamPlace per call, so the duplicate-key check starts over for each document.
  StreamPlace place;
  return ParsedOrFailed(*this, text, Streaming(*this, key, take, place));
}

json JsonChecks::ParseFileStreamed(const std::string& path, std::string_view key,
                                   const Take& take) const {
  // The stream stays open for the whole parse, so the file is read incrementally and never held as
  // a single string.
  std::ifstream input = OpenInputFile(path);
  StreamPlace place;
  try {
    // CheckReadCompleted comes after a successful parse, so a read error that happened to end on
    // valid JSON is still reported.
    json doc = ParsedOrFailed(*this, input, Streaming(*this, key, take, place));
    CheckReadCompleted(input, path);
    return doc;
  } catch (const InputError&) {
    // A file that could not be read reads as JSON cut short: say which.
    CheckReadCompleted(input, path);
    // The read check runs first and raises its own error when the read failed. Otherwise the
    // original InputError from the parse, or from take, is rethrown unchanged.
    throw;
  }
}

// The pointer points into object and stays valid only while object is alive and unchanged; nullptr
// means the key is absent.
const json* JsonChecks::Find(const json& object, std::string_view key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void JsonChecks::CheckObject(const json& value, const std::string& where) const {
  if (!value.is_object()) Fail(where + " must be a JSON object");
}

void JsonChecks::CheckArray(const json& value, const std::string& where,
                            std::string_view of) const {
  if (!value.is_array()) Fail(where + " must be an array of " + std::string(of));
}

// Callers keep low and high within int32_t, because the result is cast to int32_t. For example,
// Integer(v, "alignment", 0, 2) with 5 fails with "alignment must be an integer from 0 to 2, not
// 5". A value such as 2.0 fails the is_number_integer test.
int32_t JsonChecks::Integer(const json& value, const std::string& where, int64_t low,
                            int64_t high) const {
  const std::string range =
      "an integer from " + std::to_string(low) + " to " + std::to_string(high);
  if (!value.is_number_integer()) Fail(where + " must be " + range);
  // An unsigned value is compared as uint64_t, so 18446744073709551615 is refused instead of being
  // read as a negative int64_t.
  if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(high)
                                 : value.get<int64_t>() < low || value.get<int64_t>() > high) {
    Fail(where + " must be " + range + ", not " + Found(value));
  }
  return static_cast<int32_t>(value.get<int64_t>());
}

int32_t JsonChecks::NonNegative(const json& value, const std::string& where) const {
  // Unsigned values above 2147483647 are refused, and so are floating values like 1.5 and any text
  // or null. For example, 2147483648 fails with "rows must be a non-negative integer, not
  // 2147483648".
  const bool fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= std::numeric_limits<int32_t>::max()
                        : value.is_number_integer() && value.get<int64_t>() >= 0;
  if (!fits) Fail(where + " must be a non-negative integer, not " + Found(value));
  return static_cast<int32_t>(value.get<int64_t>());
}

int32_t JsonChecks::Count(const json& doc, std::string_view key, size_t fallback) const {
  const json* value = Find(doc, key);
  // With the key absent, the fallback (for example, kDefaultVisibleRows) is returned as given,
  // without any check.
  if (value == nullptr) return static_cast<int32_t>(fallback);
  return NonNegative(*value, std::string(key));
}

uint32_t JsonChecks::Color(const json& value, const std::string& where) const {
  // Only unsigned integers pass, so negative values and fractions are refused; for example,
  // 2147483656 (0x80000008) is accepted.
  if (!value.is_number_unsigned() || value.get<uint64_t>() > 0xFFFFFFFFu) {
    Fail(where + " must be a colour, an integer from 0 to 4294967295 (0xBBGGRR), not " +
         Found(value));
  }
  return static_cast<uint32_t>(value.get<uint64_t>());
}

bool JsonChecks::Flag(const json& value, const std::string& where) const {
  if (!value.is_boolean()) Fail(where + " must be true or false, not " + Found(value));
  return value.get<bool>();
}

std::string JsonChecks::Text(const json& value, const std::string& where) const {
  if (!value.is_string()) Fail(where + " must be a text in quotes, not " + Found(value));
  return value.get<std::string>();
}

// Font starts from the font passed in and overrides only the keys present, so {"size": 10} keeps
// the incoming name.
host::StdFont JsonChecks::Font(const json& value, host::StdFont font) const {
  if (!value.is_object()) Fail("font must be an object with name and size");
  // Unknown keys are refused before either value is looked at.
  CheckKeys(value, kFontKeys, "font");
  if (const json* name = Find(value, "name")) {
    // An empty name is refused along with any non-text value.
    if (!name->is_string() || name->get<std::string>().empty()) {
      Fail("font.name must be a font name in quotes, not " + Found(*name));
    }
    font.Name = name->get<std::string>();
  }
  if (const json* size = Find(value, "size")) {
    // The test !(size > 0) refuses 0 and negative sizes. The accepted range is above 0 up to 409
    // points, so 0 and 410 fail and 8.5 passes.
    if (!size->is_number() || !(size->get<double>() > 0) || size->get<double>() > 409) {
      Fail("font.size must be a number of points above 0 and up to 409, not " + Found(*size));
    }
    font.Size = size->get<double>();
  }
  return font;
}

}  // namespace gridkit::apps
