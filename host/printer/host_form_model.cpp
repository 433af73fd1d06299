/*
 * Measures text as its CharCount times one fixed character width, so a three-character text at
 * width 120 measures 360.
 */
#include "gridkit/host/printer/host_form_model.h"

#include "gridkit/host/text/utf8.h"

namespace gridkit::host {

double HostFormModel::TextWidth(std::string_view text) const {
  return static_cast<double>(CharCount(text)) * characterWidth_;
}

}  // namespace gridkit::host
