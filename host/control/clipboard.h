// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// The system clipboard's text, as the text boxes copy, cut and paste it.
class GRIDKIT_HOST_EXPORT Clipboard {
 public:
  virtual ~Clipboard() = default;
  /// The clipboard's text; empty when it holds none.
  virtual std::string GetText() const = 0;
  /// Replaces the clipboard's text.
  virtual void SetText(const std::string& text) = 0;
};

/// An in-memory clipboard, for the headless form.
class GRIDKIT_HOST_EXPORT ClipboardModel : public Clipboard {
 public:
  ///@{
  /// The text held in memory.
  std::string GetText() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  ///@}

 private:
  std::string text_;
};

}  // namespace gridkit::host
