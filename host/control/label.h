// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "gridkit/host/std_font.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// A label of the window toolkit, as a control's constituent. Measures are
/// twips.
class GRIDKIT_HOST_EXPORT Label {
 public:
  virtual ~Label() = default;

  ///@{
  /// With AutoSize the label takes the size of its caption in its font.
  virtual std::string Caption() const = 0;
  virtual void setCaption(const std::string& caption) = 0;
  ///@}
  ///@{
  /// Whether the label sizes itself to its caption.
  virtual bool AutoSize() const = 0;
  virtual void setAutoSize(bool autoSize) = 0;
  ///@}
  ///@{
  /// The label's place and size on the control's surface, in twips.
  virtual int32_t Left() const = 0;
  virtual int32_t Top() const = 0;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  virtual void setLeft(int32_t left) = 0;
  virtual void setTop(int32_t top) = 0;
  virtual void setWidth(int32_t width) = 0;
  virtual void setHeight(int32_t height) = 0;
  ///@}
  /// Sets the place and size at once.
  void Move(int32_t left, int32_t top, int32_t width, int32_t height);
  ///@{
  /// The label's background colour (OLE_COLOR).
  virtual uint32_t BackColor() const = 0;
  virtual void setBackColor(uint32_t color) = 0;
  ///@}
  ///@{
  /// The label's text colour (OLE_COLOR).
  virtual uint32_t ForeColor() const = 0;
  virtual void setForeColor(uint32_t color) = 0;
  ///@}
  ///@{
  /// The label's font.
  virtual StdFont Font() const = 0;
  virtual void setFont(const StdFont& font) = 0;
  ///@}
  ///@{
  /// Where the caption stands: 0 left, 1 right, 2 centre.
  virtual int16_t Alignment() const = 0;
  virtual void setAlignment(int16_t alignment) = 0;
  ///@}
  ///@{
  /// Free text for the host's own use.
  virtual std::string Tag() const = 0;
  virtual void setTag(const std::string& tag) = 0;
  ///@}
};

}  // namespace gridkit::host
