// SPDX-License-Identifier: MIT
#pragma once
// The system clipboard's text, as the text boxes copy, cut and paste it.

#include <string>

#include "gridkit/host_export.h"

namespace gridkit::host {

class GRIDKIT_HOST_EXPORT Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

// An in-memory clipboard, for the headless form.
class GRIDKIT_HOST_EXPORT ClipboardModel : public Clipboard {
 public:
  std::string GetText() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace gridkit::host
