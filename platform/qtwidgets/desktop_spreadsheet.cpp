// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/desktop_spreadsheet.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "gridkit/host/error.h"
#include "gridkit/host/file/new_file_path.h"
#include "gridkit/platform/qt/cell_text_measure.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/xlsx/xlsx_save.h"

namespace gridkit::qtwidgets {

// The callback passed to factory_ captures this and can reach folder_ and opener_; factory_ is
// declared after them, so they are built first. An empty folder falls back to the system's
// temporary folder.
DesktopSpreadsheet::DesktopSpreadsheet(std::string folder)
    : folder_(folder.empty() ? qt::FromQString(QDir::tempPath()) : std::move(folder)),
      opener_([](const std::string& path) {
        // The default opener passes the path as a local-file URL, so the desktop opens it with
        // whatever handles .xlsx files.
        QDesktopServices::openUrl(QUrl::fromLocalFile(qt::ToQString(path)));
      }),
      factory_(Options(),
               [this](engine::InProcessApplication& application) { Show(application); }) {}

engine::InProcessOptions DesktopSpreadsheet::Options() {
  engine::InProcessOptions options;
  // Columns fit to their texts in the desktop's real fonts.
  options.measure = qt::CellTextMeasure();
  return options;
}

void DesktopSpreadsheet::Show(engine::InProcessApplication& application) {
  // Showing an application with no workbook raises kObjectNotSet instead of saving anything.
  if (application.BookCount() == 0) throw host::Error::Standard(host::err::kObjectNotSet);
  // Book(BookCount()) takes the workbook at the last index: with three books, Book(3).
  const engine::InProcessWorkbook& book = application.Book(application.BookCount());
  const std::string path = host::NewFilePath(folder_, book.Name(), ".xlsx");
  xlsx::SaveWorkbookAsXlsx(book, path);
  // The path is recorded after the save succeeds and before the opener runs, so a failing opener
  // still leaves the file in Opened.
  opened_.push_back(path);
  // An empty opener set through setOpener leaves files saved and recorded but not opened.
  if (opener_) opener_(path);
}

}  // namespace gridkit::qtwidgets
