// SPDX-License-Identifier: MIT
#include "gridkit/export/nastrelle/flex_grid_to_csv_posting.h"

#include <optional>

#include "gridkit/export/nastrelle/component_folder.h"
#include "gridkit/export/nastrelle/csv_line.h"
#include "gridkit/host/error.h"
#include "gridkit/host/file/work_file.h"
#include "gridkit/host/message/step_trap.h"
#include "gridkit/host/text/blanks.h"

namespace gridkit::csv {

namespace {

// The file's lines, handed to the work file in large pieces.
class LineWriter {
 public:
  // Borrows the file, so the file must outlive the writer; FlexGridToCsv resets the writer before
  // the file for that reason.
  explicit LineWriter(host::WorkFile& file) : file_(file) {}

  void Line(std::string_view line) {
    buffer_.append(line);
    buffer_.append(kLineEnd);
    // Lines gather until the buffer reaches 64 KiB. Whatever is left under that size reaches the
    // file only through Flush.
    if (buffer_.size() >= kFlushBytes) Flush();
  }
  void Flush() {
    file_.Write(buffer_);
    buffer_.clear();
  }

 private:
  static constexpr size_t kFlushBytes = 1 << 16;
  host::WorkFile& file_;
  std::string buffer_;
};

// A blank heading writes no line, so an absent heading leaves no empty line at the top of the
// file.
void WriteHeading(LineWriter& out, const std::string& heading) {
  if (host::IsBlankText(heading)) return;
  std::string line;
  AppendField(line, heading);  // untrimmed
  out.Line(line);
}

void WriteRows(LineWriter& out, host::FlexGrid& grid) {
  const int32_t rows = grid.Rows();
  std::string line;
  for (int32_t i = 0; i < rows; ++i) {
    line.clear();
    // A merged row gives one field, not one per column. A grid with no columns gives an empty line
    // here.
    if (grid.MergeRow(i)) {
      // A merged row is its first cell's text alone.
      if (grid.Cols() > 0) AppendField(line, host::TrimBlanks(grid.TextMatrix(i, 0)));
    } else {
      for (int32_t j = 0; j < grid.Cols(); ++j) {
        AppendField(line, host::TrimBlanks(grid.TextMatrix(i, j)));
        // Commas go only between fields: cells a, b and c give a,b,c with no trailing comma.
        if (j != grid.Cols() - 1) line.push_back(',');
      }
    }
    // A line that is blank text is not written, for example a merged row whose first cell is
    // blank.
    if (!host::IsBlankText(line)) out.Line(line);
  }
}

}  // namespace

FlexGridToCsvPosting::FlexGridToCsvPosting(host::SpreadsheetFactory spreadsheet,
                                           host::MessageBox& messages)
    : spreadsheet_(std::move(spreadsheet)), messages_(messages), outputFolder_(ComponentFolder()) {}

std::string FlexGridToCsvPosting::FilePath() const {
  std::string path = outputFolder_;
  // The separator is added only when it is not already there: "/out" and "/out/" both give
  // "/out/FlexGrid.Csv". An empty folder gives the bare file name.
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path + kCsvFileName;
}

void FlexGridToCsvPosting::FlexGridToCsv(const std::string& ArgHead1, const std::string& ArgHead2) {
  lastErrors_.clear();
  host::StepTrap trap(messages_, kCsvPostingTitle);
  const std::string path = FilePath();

  std::optional<host::WorkFile> file;
  std::optional<LineWriter> out;
  trap.setStep("creating " + path);
  bool complete = trap.Run([&] {
    file.emplace(path);
    out.emplace(*file);
  });
  // Without a file there is nothing to write, and the one box has said why.
  trap.setStep("writing the headings");
  // Each later step runs only while every earlier one completed, so a failure shows one box and
  // the steps after it do nothing.
  if (complete)
    complete = trap.Run([&] {
      WriteHeading(*out, ArgHead1);
      WriteHeading(*out, ArgHead2);
    });
  trap.setStep("writing the grid's rows");
  if (complete)
    complete = trap.Run([&] {
      // A grid that was never set raises the standard object-not-set error, which the trap reports
      // like any other failure.
      if (argFG_ == nullptr) throw host::Error::Standard(host::err::kObjectNotSet);
      WriteRows(*out, *argFG_);
    });
  trap.setStep("saving " + path);
  if (complete)
    complete = trap.Run([&] {
      // The final part of the buffer, under 64 KiB, is written here; committing first would leave
      // those lines out of the file.
      out->Flush();
      file->Commit();
    });
  // The writer refers to the file, so it is dropped first.
  out.reset();
  file.reset();  // removes the work file of an incomplete export
  // The spreadsheet is started only for a file that was written and committed.
  if (complete) {
    trap.setStep("opening the file in the spreadsheet");
    trap.Run([&] {
      std::shared_ptr<host::SpreadsheetApplication> application = spreadsheet_();
      // A factory that returns no application is reported as a cannot-create-object error.
      if (!application) throw host::Error::Standard(host::err::kCannotCreateObject);
      application->Workbooks().Open(path);
      application->setVisible(true);
    });
  }
  // Holds whatever the trap reported in this run; it is empty when every step completed.
  lastErrors_ = trap.Reported();
}

}  // namespace gridkit::csv
