// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"

#include "gridkit/host/error.h"

namespace gridkit::engine {

InProcessSpreadsheets::InProcessSpreadsheets(InProcessOptions options, ShowHandler onShow)
    : options_(std::move(options)), onShow_(std::move(onShow)) {}

std::shared_ptr<InProcessApplication> InProcessSpreadsheets::Start() {
  // Checked before anything is built, so while unavailable nothing joins started_ and Last() still
  // returns the application started before.
  if (unavailable_) throw Error::Standard(err::kCannotCreateObject);
  started_.push_back(std::make_shared<InProcessApplication>(options_, onShow_));
  return started_.back();
}

SpreadsheetFactory InProcessSpreadsheets::Factory() {
  // The lambda captures this, so the factory must not be called once this object is gone; each
  // call starts and keeps one more application.
  return [this]() -> std::shared_ptr<SpreadsheetApplication> { return Start(); };
}

InProcessApplication& InProcessSpreadsheets::Last() const {
  // With nothing started, this throws instead of reading an empty vector.
  if (started_.empty()) throw Error::Standard(err::kObjectNotSet);
  return *started_.back();
}

}  // namespace gridkit::engine
