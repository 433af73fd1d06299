// SPDX-License-Identifier: MIT
#pragma once
// Reading a JSON description of a grid with a message for the first thing
// that is wrong, naming the file and the place: unknown keys, values of the
// wrong kind or out of range, nesting too deep, text that is not JSON.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "gridkit/host/std_font.h"

namespace gridkit::apps {

using nlohmann::json;

// "where[index]", the place of an array element in messages.
std::string Indexed(const std::string& where, size_t index);

class JsonChecks {
 public:
  explicit JsonChecks(std::string name) : name_(std::move(name)) {}

  // Raises InputError "NAME: message".
  [[noreturn]] void Fail(const std::string& message) const;

  // The document of a text, refused when it is not JSON or nests too deep.
  json Parse(std::string_view text) const;
  // The document of a file.
  json ParseFile(const std::string& path) const;

  // What a streamed reading does with an element inside the top-level key's
  // array (depth 2 and deeper): whether the document keeps it.
  using Take = std::function<bool(int depth, json::parse_event_t event, json& parsed)>;
  // The document of a text or a file read as a stream, the elements of the
  // array under key handed to take as they are read rather than kept: a file
  // of a million rows is never held whole, as text or as a document.
  json ParseStreamed(std::string_view text, std::string_view key, const Take& take) const;
  json ParseFileStreamed(const std::string& path, std::string_view key, const Take& take) const;

  static const json* Find(const json& object, std::string_view key);
  // A misspelt key would otherwise be ignored without a word.
  template <size_t N>
  void CheckKeys(const json& object, const std::array<std::string_view, N>& known,
                 const std::string& where) const {
    for (const auto& item : object.items()) {
      if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
        Fail("unknown key \"" + item.key() + "\" in " + where);
      }
    }
  }
  void CheckObject(const json& value, const std::string& where) const;
  void CheckArray(const json& value, const std::string& where, std::string_view of) const;

  int32_t Integer(const json& value, const std::string& where, int64_t low, int64_t high) const;
  int32_t NonNegative(const json& value, const std::string& where) const;
  // The key's non-negative count, or the fallback without it.
  int32_t Count(const json& doc, std::string_view key, size_t fallback) const;
  uint32_t Color(const json& value, const std::string& where) const;
  bool Flag(const json& value, const std::string& where) const;
  std::string Text(const json& value, const std::string& where) const;
  // A font object {"name", "size"}; what it leaves out stays as in font.
  host::StdFont Font(const json& value, host::StdFont font) const;

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace gridkit::apps
