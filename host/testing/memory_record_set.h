// SPDX-License-Identifier: MIT
#pragma once
// An in-memory record set: fields with names, types and declared sizes, and
// rows of values. It can play a cursor that cannot count (RecordCount -1).

#include <vector>

#include "gridkit/host/recordset/record_set.h"
#include "gridkit/host_testing_export.h"

namespace gridkit::host {

/// A field of an in-memory record set: its name, type and declared size.
struct GRIDKIT_HOST_TESTING_EXPORT FieldDesign {
  /// The field's name.
  std::string name;
  /// Its type, an ado:: constant.
  int32_t type = ado::adVarWChar;
  /// Its declared size.
  int32_t definedSize = 50;
};

/// A record set held in memory: fields and rows given by the test or the command line.
class GRIDKIT_HOST_TESTING_EXPORT MemoryRecordSet : public RecordSet {
 public:
  /// An empty record set of these fields.
  explicit MemoryRecordSet(std::vector<FieldDesign> fields);
  MemoryRecordSet(const MemoryRecordSet&) = delete;
  MemoryRecordSet& operator=(const MemoryRecordSet&) = delete;

  /// Raises "Subscript out of range" (9) for a row that is not one value per field.
  void AddRow(std::vector<Variant> values);
  /// Makes RecordCount report -1, as a cursor that cannot count does.
  void setCountUnknown(bool unknown) { countUnknown_ = unknown; }
  /// The record the cursor stands on: 0-based, the record count past the last.
  size_t Position() const { return position_; }
  /// How many times MoveNext ran, to show one pass was made.
  size_t MoveNextCount() const { return moves_; }

  const host::Fields& Fields() const override { return fields_; }
  int32_t RecordCount() const override;
  void MoveFirst() override { position_ = 0; }
  bool IsEOF() const override { return position_ >= rows_.size(); }
  void MoveNext() override;

 private:
  class ModelField : public Field {
   public:
    ModelField(const MemoryRecordSet& set, FieldDesign design, int32_t index)
        : set_(&set), design_(std::move(design)), index_(index) {}
    std::string Name() const override { return design_.name; }
    int32_t DefinedSize() const override { return design_.definedSize; }
    int32_t Type() const override { return design_.type; }
    const Variant& Value() const override;

   private:
    const MemoryRecordSet* set_;
    FieldDesign design_;
    int32_t index_;
  };
  class ModelFields : public host::Fields {
   public:
    int32_t Count() const override { return static_cast<int32_t>(fields.size()); }
    const Field& Item(int32_t index) const override;
    std::vector<ModelField> fields;
  };

  ModelFields fields_;
  std::vector<std::vector<Variant>> rows_;
  size_t position_ = 0;
  size_t moves_ = 0;
  bool countUnknown_ = false;
};

}  // namespace gridkit::host
