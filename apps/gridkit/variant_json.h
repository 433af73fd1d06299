// SPDX-License-Identifier: MIT
#pragma once
// A control's values in gridkit keys' JSON: plain (numbers, texts, Booleans,
// fonts as objects, nothing as null) or, for a variant, with its kind:
// {"type": "Integer", "value": 7}.

#include <nlohmann/json.hpp>

#include "gridkit/host/control/property_value.h"

namespace gridkit::cli {

nlohmann::ordered_json PlainJson(const host::PropertyValue& value);

// The kinds are named as the platform names them: Integer (16-bit), Long
// (32-bit), Single, Double, String, Boolean, Date, Empty, Color, Font,
// Picture, Nothing.
nlohmann::ordered_json TypedJson(const host::PropertyValue& value);

}  // namespace gridkit::cli
