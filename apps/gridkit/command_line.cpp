// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <algorithm>
#include <charconv>

#include "gridkit/apps/common/app_errors.h"

namespace gridkit::cli {

// Walks args once, left to right, so "--help" or "-h" anywhere sets the flag without stopping the
// walk, and a bad argument after it still raises. For {"--out", "a.xlsx", "--open"} with switch
// "open", "--out" takes the next word (i moves to 1) and "--open" goes into switches_.
CommandOptions::CommandOptions(std::span<const std::string> args,
                               std::initializer_list<std::string_view> known,
                               std::initializer_list<std::string_view> repeatable,
                               std::initializer_list<std::string_view> switches) {
  const auto among = [](std::initializer_list<std::string_view> names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      help_ = true;
      continue;
    }
    // Any word not starting with "--" is rejected, including a single-dash word other than -h and
    // a second word after an option's value, such as "b" in "--out a b".
    if (!arg.starts_with("--")) throw apps::UsageError("unexpected argument '" + arg + "'");
    const size_t equals = arg.find('=');
    // The name is the text between "--" and the first '='. For "--locale=en_GB", equals is 8 and
    // substr(2, 6) gives "locale".
    const std::string name =
        arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    // Switches are tested before the repeatable and known lists, so a name in both is treated as a
    // switch.
    if (among(switches, name)) {
      if (equals != std::string::npos)
        throw apps::UsageError("option '--" + name + "' takes no value");
      if (!switches_.insert(name).second)
        throw apps::UsageError("option '--" + name + "' given twice");
      continue;
    }
    const bool repeats = among(repeatable, name);
    if (!repeats && !among(known, name)) throw apps::UsageError("unknown option '--" + name + "'");
    std::string value;
    // A value after '=' may be empty ("--out=") and is kept. The separate form takes the next word
    // even when it starts with "--": "--head1 --head2" gives head1 the value "--head2".
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      throw apps::UsageError("option '--" + name + "' needs a value");
    }
    if (repeats) {
      repeated_[name].push_back(std::move(value));
    } else if (!values_.emplace(name, std::move(value)).second) {
      throw apps::UsageError("option '--" + name + "' given twice");
    }
  }
}

// Only values_ is searched, so a switch or repeatable name yields fallback.
std::string CommandOptions::Get(std::string_view name, const std::string& fallback) const {
  const auto it = values_.find(std::string(name));
  return it == values_.end() ? fallback : it->second;
}

std::vector<std::string> CommandOptions::GetAll(std::string_view name) const {
  const auto it = repeated_.find(std::string(name));
  return it == repeated_.end() ? std::vector<std::string>{} : it->second;
}

// Has is also true for switches and repeatable options. For those, Get returns an empty string,
// which is rejected below.
int32_t CommandOptions::GetInteger(std::string_view name, int32_t fallback) const {
  if (!Has(name)) return fallback;
  const std::string value = Get(name);
  int32_t number = 0;
  const char* end = value.data() + value.size();
  // from_chars rejects a leading '+' or space. Out-of-range input such as "3000000000" sets an
  // error, and stop != end rejects trailing text such as "12x".
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  if (value.empty() || error != std::errc() || stop != end) {
    throw apps::UsageError("--" + std::string(name) + " needs a whole number, not '" + value + "'");
  }
  return number;
}

}  // namespace gridkit::cli
