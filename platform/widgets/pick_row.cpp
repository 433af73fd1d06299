// SPDX-License-Identifier: MIT
#include "gridkit/widgets/pick_row.h"

#include <QPointer>

#include "gridkit/lookup/class1.h"
#include "gridkit/platform/qt/qt_text.h"
#include "gridkit/platform/qt/sql_record_set.h"
#include "gridkit/platform/qtwidgets/qt_message_box.h"
#include "gridkit/platform/qtwidgets/qt_window_toolkit.h"

namespace gridkit::widgets {

namespace {

// Message boxes over the window of the current call.
class CallersMessageBox : public host::MessageBox {
 public:
  host::MsgResult Show(const std::string& text, host::MsgButtons buttons, host::MsgIcon icon,
                       const std::string& title) override {
    return qtwidgets::QtMessageBox(parent).Show(text, buttons, icon, title);
  }
  QPointer<QWidget> parent;
};

// The lookup's toolkit for the Qt face, given to the process's lookup on
// first use (a host that gave its own toolkit first keeps it).
CallersMessageBox& Messages() {
  static CallersMessageBox messages;
  static qtwidgets::QtWindowToolkit toolkit(messages);
  static const bool given = (lookup::Class1::UseToolkit(toolkit), true);
  (void)given;
  return messages;
}

std::optional<QString> Pick(host::RecordSet& records, const lookup::GenViewFillOptions& options,
                            QWidget* parent) {
  CallersMessageBox& messages = Messages();
  messages.parent = parent;
  const std::string answer = lookup::Class1::genviewfill(records, options);
  messages.parent = nullptr;
  if (answer == "0") return std::nullopt;
  return qt::ToQString(answer);
}

}  // namespace

std::optional<QString> pickRow(QSqlQuery& query, const lookup::GenViewFillOptions& options,
                               QWidget* parent) {
  qt::SqlRecordSet records(query);
  return Pick(records, options, parent);
}

std::optional<QString> pickRow(const QSqlQueryModel& model,
                               const lookup::GenViewFillOptions& options, QWidget* parent) {
  // A copy of the model's query shares its result: the model seeks its
  // rows again whenever it shows them.
  QSqlQuery query = model.query();
  qt::SqlRecordSet records(query);
  return Pick(records, options, parent);
}

}  // namespace gridkit::widgets
