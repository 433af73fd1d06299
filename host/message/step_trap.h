// SPDX-License-Identifier: MIT
#pragma once
// The trap of the components that pass no error to their caller: each step
// runs under it, and a step that fails shows the critical-icon OK box
// "Error : <number> - <description>" under the component's title, after
// which the caller goes on with its next step. It also keeps what it
// reported, so that a program with nobody watching can read it back.

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "gridkit/host/error.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// One failure a component reported in its box: the error, and the step of
/// the job it stopped ("writing sheet row 12", "saving the file").
struct GRIDKIT_HOST_EXPORT ReportedError {
  int32_t number = 0;       ///< the error's number, as in the box
  std::string description;  ///< the error's description, as in the box
  std::string step;         ///< what the component was doing
  bool operator==(const ReportedError&) const = default;
};

/// Runs a component's steps, showing a box for each that fails, and keeps
/// every failure it reported.
class GRIDKIT_HOST_EXPORT StepTrap {
 public:
  /// A trap whose boxes go to messages under this title.
  StepTrap(MessageBox& messages, std::string title)
      : messages_(messages), title_(std::move(title)) {}

  /// Called after a failure is caught and before its box is shown.
  void setBeforeReport(std::function<void()> beforeReport) {
    beforeReport_ = std::move(beforeReport);
  }

  /// Runs one step; false when it failed (and was reported).
  template <class Step>
  bool Run(Step&& step) {
    try {
      step();
      return true;
    } catch (const Error& error) {
      Report(error.Number(), error.Description());
    } catch (const std::bad_alloc&) {
      Report(err::kOutOfMemory, StandardErrorText(err::kOutOfMemory));
    } catch (const std::exception& error) {
      Report(err::kInternal, error.what());
    }
    return false;
  }

  /// Names the step that the failures from now on belong to; called when
  /// the failure is reported, so it may read the job's progress.
  void setStep(std::function<std::string()> describe) { describeStep_ = std::move(describe); }
  /// Names the step that the failures from now on belong to.
  void setStep(std::string step) {
    describeStep_ = [step = std::move(step)] { return step; };
  }

  /// How many failures were reported.
  int Failures() const { return static_cast<int>(reported_.size()); }
  /// Every failure reported so far, in order.
  const std::vector<ReportedError>& Reported() const { return reported_; }

  /// The text of the box for an error.
  static std::string MessageText(int32_t number, const std::string& description);

 private:
  void Report(int32_t number, const std::string& description);

  MessageBox& messages_;
  std::string title_;
  std::function<void()> beforeReport_;
  std::function<std::string()> describeStep_;
  std::vector<ReportedError> reported_;
};

}  // namespace gridkit::host
