// SPDX-License-Identifier: MIT
#pragma once
// The host's report-style list view; collections are 1-based.

#include <cstdint>
#include <string>

#include "gridkit/host/std_font.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// A column header of a report-style list view.
class GRIDKIT_HOST_EXPORT ListColumnHeader {
 public:
  virtual ~ListColumnHeader() = default;
  /// The header's text.
  virtual std::string Text() const = 0;
  virtual int32_t Width() const = 0;      ///< twips
  virtual int16_t Alignment() const = 0;  ///< 0 left, 1 right, 2 centre
};

/// The column headers of a list view.
class GRIDKIT_HOST_EXPORT ListColumnHeaders {
 public:
  virtual ~ListColumnHeaders() = default;
  /// The number of column headers.
  virtual int32_t Count() const = 0;
  /// A column header, 1-based.
  virtual ListColumnHeader& Item(int32_t index) = 0;
};

/// A sub-item of a list item: the text of a later column.
class GRIDKIT_HOST_EXPORT ListSubItem {
 public:
  virtual ~ListSubItem() = default;
  /// Whether the sub-item is bold.
  virtual bool Bold() const = 0;
  /// The sub-item's text colour (OLE_COLOR).
  virtual uint32_t ForeColor() const = 0;
};

/// An item of a list view: the first column's text and its sub-items.
class GRIDKIT_HOST_EXPORT ListItem {
 public:
  virtual ~ListItem() = default;
  /// The first column's text.
  virtual std::string Text() const = 0;
  /// The text of column k + 1 (k from 1).
  virtual std::string SubItems(int32_t k) const = 0;
  /// A sub-item, 1-based.
  virtual ListSubItem& ListSubItems(int32_t k) = 0;
  /// Whether the item is bold.
  virtual bool Bold() const = 0;
  /// The window-text system colour means not coloured.
  virtual uint32_t ForeColor() const = 0;
  /// Selects the item or clears its selection.
  virtual void setSelected(bool selected) = 0;
  /// Scrolls the view until the item shows.
  virtual void EnsureVisible() = 0;
};

/// The items of a list view.
class GRIDKIT_HOST_EXPORT ListItems {
 public:
  virtual ~ListItems() = default;
  /// The number of items.
  virtual int32_t Count() const = 0;
  /// An item, 1-based.
  virtual ListItem& Item(int32_t index) = 0;
};

/// The host's report-style list view, as the export and the report read it.
class GRIDKIT_HOST_EXPORT ListView {
 public:
  virtual ~ListView() = default;
  /// The column headers.
  virtual ListColumnHeaders& ColumnHeaders() = 0;
  /// The items.
  virtual host::ListItems& ListItems() = 0;
  /// The list's font.
  virtual const StdFont& Font() const = 0;
};

}  // namespace gridkit::host
