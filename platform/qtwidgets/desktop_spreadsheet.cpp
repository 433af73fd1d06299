#include "gridkit/platform/qtwidgets/desktop_spreadsheet.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <filesystem>

#include "gridkit/host/error.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/xlsx/xlsx_save.h"

namespace gridkit::qt {

DesktopSpreadsheet::DesktopSpreadsheet(std::string folder)
    : folder_(folder.empty() ? FromQString(QDir::tempPath()) : std::move(folder)),
      opener_([](const std::string& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
      }),
      factory_({}, [this](host::ApplicationModel& application) { Show(application); }) {}

std::string DesktopSpreadsheet::NewFilePath(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  const std::string stem = name.empty() ? "Book" : name;
  for (int n = 1;; ++n) {
    const std::string file = n == 1 ? stem + ".xlsx" : stem + " (" + std::to_string(n) + ").xlsx";
    const fs::path path = fs::path(folder) / file;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) return path.string();
  }
}

void DesktopSpreadsheet::Show(host::ApplicationModel& application) {
  if (application.BookCount() == 0) throw host::Error::Standard(host::err::kObjectNotSet);
  const host::WorkbookModel& book = application.Book(application.BookCount());
  const std::string path = NewFilePath(folder_, book.Name());
  platform::SaveWorkbookAsXlsx(book, path);
  opened_.push_back(path);
  if (opener_) opener_(path);
}

}  // namespace gridkit::qt
