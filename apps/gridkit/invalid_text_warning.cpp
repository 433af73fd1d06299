#include "invalid_text_warning.h"

#include "gridkit/host/text/utf8.h"

namespace gridkit::cli {

namespace {

void Warn(const std::string& source, std::ostream& err) {
  err << "gridkit: " << source
      << " holds text that is not valid UTF-8 (or non-characters); the workbook shows "
         "U+FFFD in its place\n";
}

}  // namespace

void WarnOfInvalidText(const host::FlexGridModel& grid, const std::string& source,
                       std::ostream& err) {
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t c = 0; c < grid.Cols(); ++c) {
      if (!host::IsValidText(grid.CellAt(r, c).text)) return Warn(source, err);
    }
  }
}

void WarnOfInvalidText(std::string_view text, const std::string& source, std::ostream& err) {
  if (!host::IsValidText(text)) Warn(source, err);
}

}  // namespace gridkit::cli
