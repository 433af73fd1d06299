// SPDX-License-Identifier: MIT
// pickRow: the lookup's modal pick-list over a query the host has run, as a
// person uses it (keys typed into the dialog once it shows).

#include "gridkit/widgets/pick_row.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTest>
#include <QTimer>

#include "gridkit/host/error.h"

namespace gridkit::widgets {
namespace {

// Each test opens an in-memory SQLite database under the connection name "pick_row_test", holding
// three customers, C1 to C3.
class PickRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = QSqlDatabase::addDatabase("QSQLITE", "pick_row_test");
    db.setDatabaseName(":memory:");
    ASSERT_TRUE(db.open());
    QSqlQuery create(db);
    ASSERT_TRUE(create.exec("CREATE TABLE customers (code TEXT, name TEXT)"));
    ASSERT_TRUE(
        create.exec("INSERT INTO customers VALUES ('C1', 'Alpha'), ('C2', 'Beta'), "
                    "('C3', 'Gamma')"));
  }
  // Assigning an empty QSqlDatabase drops this handle first, so removeDatabase finds the named
  // connection unused.
  void TearDown() override {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("pick_row_test");
  }

  // Once the dialog shows, the person types keys into it.
  static void TypeIntoTheDialog(const QString& keys, Qt::Key last) {
    // pickRow blocks in the dialog's loop, so a timer polls every 10 ms until a modal widget is
    // active and has focus. It then stops and deletes itself before typing, so the keys go in only
    // once.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, keys, last] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || !QApplication::focusWidget()) return;
      timer->stop();
      timer->deleteLater();
      QTest::keyClicks(QApplication::focusWidget(), keys);
      QTest::keyClick(QApplication::focusWidget(), last);
    });
    timer->start(10);
  }

  QSqlDatabase db;
};

// Typing C2 and Return answers "C2"; Escape with nothing typed answers nullopt. Each case builds,
// and so runs, its query anew.
TEST_F(PickRowTest, TheRowTypedAndPickedIsTheAnswerAndACancelIsNone) {
  struct Case {
    const char* keys;
    Qt::Key last;
    std::optional<QString> answer;
  };
  const Case cases[] = {{"C2", Qt::Key_Return, "C2"}, {"", Qt::Key_Escape, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    QSqlQuery query("SELECT code, name FROM customers ORDER BY code", db);
    TypeIntoTheDialog(c.keys, c.last);
    EXPECT_EQ(pickRow(query, {.frmcap = "Customers"}), c.answer);
  }
}

// Retfldno = 2 returns the second column, so picking C3 answers "Gamma". The model still reads
// from its first row afterwards.
TEST_F(PickRowTest, AModelsQueryServesAsWell) {
  QSqlQueryModel model;
  model.setQuery("SELECT code, name FROM customers ORDER BY code", db);
  TypeIntoTheDialog("C3", Qt::Key_Return);
  EXPECT_EQ(pickRow(model, {.Retfldno = 2}), "Gamma");
  // The model still shows its rows.
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), "C1");
}

// A query never run, and a forward-only query already moved past its start, both throw, since
// neither can be read from its first row.
TEST_F(PickRowTest, AQueryThatCannotBeReadFromItsStartIsAnError) {
  QSqlQuery notRun(db);
  EXPECT_THROW(pickRow(notRun), host::Error);
  QSqlQuery readAlready(db);
  readAlready.setForwardOnly(true);
  ASSERT_TRUE(readAlready.exec("SELECT code FROM customers"));
  ASSERT_TRUE(readAlready.next());
  EXPECT_THROW(pickRow(readAlready), host::Error);
}

}  // namespace
}  // namespace gridkit::widgets
