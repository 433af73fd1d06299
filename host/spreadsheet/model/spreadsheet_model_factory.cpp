/*
 * Starts application models from the stored options and show handler, giving each its own copy of
 * both. It keeps a shared reference to every started application in order, so an application
 * outlives the component that asked for it. Factory wraps Start for components, and Last returns
 * the newest.
 */
#include "gridkit/host/spreadsheet/model/spreadsheet_model_factory.h"

#include "gridkit/host/error.h"

namespace gridkit::host {

SpreadsheetModelFactory::SpreadsheetModelFactory(SpreadsheetModelOptions options,
                                                 ShowHandler onShow)
    : options_(std::move(options)), onShow_(std::move(onShow)) {}

std::shared_ptr<ApplicationModel> SpreadsheetModelFactory::Start() {
  // Checked before anything is built, so a refused start adds nothing to the started list.
  if (unavailable_) throw Error::Standard(err::kCannotCreateObject);
  started_.push_back(std::make_shared<ApplicationModel>(options_, onShow_));
  return started_.back();
}

SpreadsheetFactory SpreadsheetModelFactory::Factory() {
  // The callable captures this, so the factory must outlive every component that holds it.
  return [this]() -> std::shared_ptr<SpreadsheetApplication> { return Start(); };
}

ApplicationModel& SpreadsheetModelFactory::Last() const {
  if (started_.empty()) throw Error::Standard(err::kObjectNotSet);
  return *started_.back();
}

}  // namespace gridkit::host
