// SPDX-License-Identifier: MIT
#pragma once
// The text the lookup's grid shows for a field's value: empty for Null, a
// number of a double field as "#0.00" with the user's decimal separator, any
// other value in its ordinary text form (dates in the user's short date, with the time
// when there is one).

#include <string>

#include "gridkit/host/recordset/record_set.h"
#include "gridkit/host/regional/regional_settings.h"

namespace gridkit::lookup {

class CellTexts {
 public:
  explicit CellTexts(host::RegionalSettings regional);
  std::string Of(const host::Variant& value, int32_t type) const;

 private:
  std::string DateText(double serial) const;

  host::RegionalSettings regional_;
  std::string datePattern_;
  std::string timePattern_;
  std::string dateTimePattern_;
};

}  // namespace gridkit::lookup
