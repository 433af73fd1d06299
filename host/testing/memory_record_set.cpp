// SPDX-License-Identifier: MIT
#include "gridkit/host/testing/memory_record_set.h"

#include <limits>

#include "gridkit/host/error.h"

namespace gridkit::host {

namespace {
// What a record set says when asked for a value with no current record.
constexpr int32_t kNoCurrentRecord = 3021;
const char* const kNoCurrentRecordText =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
    "requires a current record.";
}  // namespace

// Each field learns its position in the list, which Value uses to pick a column of the current
// row.
MemoryRecordSet::MemoryRecordSet(std::vector<FieldDesign> fields) {
  fields_.fields.reserve(fields.size());
  for (size_t i = 0; i < fields.size(); ++i)
    fields_.fields.emplace_back(*this, std::move(fields[i]), static_cast<int32_t>(i));
}

void MemoryRecordSet::AddRow(std::vector<Variant> values) {
  // A row must hold exactly one value per field; a shorter or longer row raises Subscript out of
  // range and is not added.
  if (values.size() != fields_.fields.size()) throw Error::Standard(err::kSubscriptOutOfRange);
  rows_.push_back(std::move(values));
}

int32_t MemoryRecordSet::RecordCount() const {
  // Returns -1 while the count is marked unknown; otherwise a count beyond the int32_t range is
  // clamped to its maximum.
  if (countUnknown_) return -1;
  return rows_.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())
             ? std::numeric_limits<int32_t>::max()
             : static_cast<int32_t>(rows_.size());
}

void MemoryRecordSet::MoveNext() {
  // At EOF it raises 3021 instead of advancing, so moves_ counts only moves that succeeded.
  if (IsEOF()) throw Error(kNoCurrentRecord, kNoCurrentRecordText);
  ++position_;
  ++moves_;
}

const Variant& MemoryRecordSet::ModelField::Value() const {
  if (set_->IsEOF()) throw Error(kNoCurrentRecord, kNoCurrentRecordText);
  // Reads the current row at the field's column index.
  return set_->rows_[set_->position_][static_cast<size_t>(index_)];
}

const Field& MemoryRecordSet::ModelFields::Item(int32_t index) const {
  // Fields are numbered from 0 here, unlike the 1-based sheets and workbooks.
  if (index < 0 || static_cast<size_t>(index) >= fields.size())
    throw Error::Standard(err::kSubscriptOutOfRange);
  return fields[static_cast<size_t>(index)];
}

}  // namespace gridkit::host
