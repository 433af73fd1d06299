#pragma once
// The text the lookup's grid shows for a field's value: empty for Null, a
// double as "#0.00" with the user's decimal separator, any other value in
// its ordinary text form (dates in the user's short date, with the time
// when there is one).

#include <string>

#include "gridkit/host/recordset/record_set.h"
#include "gridkit/host/regional/regional_settings.h"

namespace gridkit::lookup {

std::string CellText(const host::Variant& value, int32_t type,
                     const host::RegionalSettings& regional);

}  // namespace gridkit::lookup
