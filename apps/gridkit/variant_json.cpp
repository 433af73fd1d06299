// SPDX-License-Identifier: MIT
#include "variant_json.h"

#include <cmath>

namespace gridkit::cli {

namespace {

using Json = nlohmann::ordered_json;

// JSON has no NaN or infinity: those are written as their text.
Json NumberJson(double d) {
  // Finite values pass through as JSON numbers. NaN and the infinities become the text that
  // host::ToText gives them, since JSON cannot hold them.
  if (std::isfinite(d)) return d;
  return host::ToText(d);
}

// Pairs a kind's name with its JSON value, so PlainJson and TypedJson share one visit over the
// variant.
struct Kind {
  const char* name;
  Json value;
};

Kind KindOf(const host::PropertyValue& value) {
  // std::visit requires an overload for every alternative of PropertyValue, so a new alternative
  // added there will not compile until it gets a case here.
  struct Visitor {
    Kind operator()(host::Nothing) const { return {"Nothing", nullptr}; }
    Kind operator()(bool b) const { return {"Boolean", b}; }
    Kind operator()(int16_t n) const { return {"Integer", n}; }
    Kind operator()(int32_t n) const { return {"Long", n}; }
    // A single is shown with the digits that give it back (0.1, not
    // 0.100000001490116).
    Kind operator()(float f) const {
      if (!std::isfinite(f)) return {"Single", NumberJson(f)};
      // Goes through the shortest text for the float and back to a double, so 0.1f is written as
      // 0.1 and not as the widened double's longer digits. Non-finite values were handled above,
      // because their text would not parse back.
      return {"Single", host::ToDouble(host::ToText(f))};
    }
    Kind operator()(double d) const { return {"Double", NumberJson(d)}; }
    Kind operator()(const std::string& s) const { return {"String", s}; }
    Kind operator()(host::OleColor c) const { return {"Color", c.value}; }
    Kind operator()(const host::StdFont& f) const {
      return {"Font", Json{{"Name", f.Name},
                           {"Size", f.Size},
                           {"Bold", f.Bold},
                           {"Italic", f.Italic},
                           {"Underline", f.Underline},
                           {"Strikethrough", f.Strikethrough}}};
    }
    Kind operator()(const host::StdPicture& p) const {
      // The picture's size in bytes; null for none.
      return {"Picture", p.Data.empty() ? Json(nullptr) : Json(p.Data.size())};
    }
    Kind operator()(host::Empty) const { return {"Empty", nullptr}; }
    // A date is written as its serial number, with the kind name alone telling it apart from a
    // Double.
    Kind operator()(host::Date d) const { return {"Date", NumberJson(d.serial)}; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace

// Keeps the value and drops the kind name, so an Empty, a Nothing and a Picture without data all
// come out as null.
Json PlainJson(const host::PropertyValue& value) {
  return KindOf(value).value;
}

// Wraps the value with its kind, for example a 32-bit integer 5 as {"type": "Long", "value": 5},
// which keeps apart values that would look alike as plain JSON.
Json TypedJson(const host::PropertyValue& value) {
  Kind kind = KindOf(value);
  return Json{{"type", kind.name}, {"value", std::move(kind.value)}};
}

}  // namespace gridkit::cli
