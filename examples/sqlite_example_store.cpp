#include "examples/sqlite_example_store.h"

#include <atomic>
#include <system_error>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace darvelo {
namespace {

QString NewConnectionName() {
  // The counter is atomic and only grows, so connections made at the same time never share a name.
  // Qt replaces an existing connection added under the same name.
  static std::atomic<int> next{0};
  return QStringLiteral("darvelo-examples-%1").arg(next++);
}

std::string Reason(const QSqlError& error) {
  // The driver's own message is preferred, and the general text is the fallback when the driver
  // gives none.
  const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return text.toStdString();
}

// Removes a connection once no QSqlDatabase handle of it is left.
void Drop(const QString& connection) {
  { QSqlDatabase::database(connection, false).close(); }
  // The temporary handle of the line above is already destroyed, so no handle of the connection is
  // in use when it is removed.
  QSqlDatabase::removeDatabase(connection);
}

}  // namespace

Result<std::unique_ptr<SqliteExampleStore>> SqliteExampleStore::Open(
    const std::filesystem::path& path) {
  const std::string name = path.string();
  std::error_code ec;
  // This is checked first, so a missing path is reported as missing rather than as a failure to
  // open.
  if (!std::filesystem::is_regular_file(path, ec)) {
    return LoadError{name, 0, "the example database is missing"};
  }
  const QString connection = NewConnectionName();
  std::string error;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    if (!db.isValid()) {
      error = "the SQLite driver of Qt is not installed";
    } else {
      db.setDatabaseName(QString::fromStdString(name));
      // Read-only with a busy timeout of 0 makes a locked database fail at once instead of
      // waiting.
      db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
      if (!db.open()) {
        error = "cannot be opened: " + Reason(db.lastError());
      } else {
        QSqlQuery probe(db);
        // LIMIT 1 keeps the probe cheap. It checks that the table and its three fields exist, and
        // it succeeds on an empty table too.
        if (!probe.exec(QStringLiteral("SELECT idsyahid, syahid, arti FROM syawahid LIMIT 1"))) {
          error = "is not an example database (table syawahid with idsyahid, syahid, arti): " +
                  Reason(probe.lastError());
        }
      }
    }
  }
  // The handles are gone here, so the failed connection can be removed and no store is made.
  if (!error.empty()) {
    Drop(connection);
    return LoadError{name, 0, error};
  }
  return std::unique_ptr<SqliteExampleStore>(new SqliteExampleStore(connection, name));
}

SqliteExampleStore::~SqliteExampleStore() {
  Drop(connection_);
}

Result<std::optional<Example>> SqliteExampleStore::Find(std::int64_t number) const {
  // Passing false takes the connection as Open left it, without opening it again.
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(QStringLiteral("SELECT idsyahid, syahid, arti FROM syawahid WHERE idsyahid = ?"));
  query.addBindValue(QVariant::fromValue<qlonglong>(number));
  if (!query.exec()) {
    return LoadError{file_name_, 0, "cannot be read: " + Reason(query.lastError())};
  }
  // A number with no row is not an error, so the result is an empty optional.
  if (!query.next()) {
    return std::optional<Example>();
  }
  Example example;
  example.id = query.value(0).toLongLong();
  example.sentence = query.value(1).toString().toStdU16String();
  // A NULL arti leaves the translation unset, while an empty string is kept as an empty
  // translation.
  if (!query.value(2).isNull()) {
    example.translation = query.value(2).toString().toStdU16String();
  }
  return std::optional<Example>(std::move(example));
}

Result<Done> BuildExampleDatabase(const std::vector<Example>& examples,
                                  const std::filesystem::path& path) {
  const std::string name = path.string();
  std::filesystem::path temp = path;
  temp += ".tmp";
  std::error_code ec;
  // A leftover temporary file is removed first, and any failure to remove it is ignored here.
  std::filesystem::remove(temp, ec);
  const QString connection = NewConnectionName();
  std::string error;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(QString::fromStdString(temp.string()));
    if (!db.open()) {
      error = "cannot be created: " + Reason(db.lastError());
    } else {
      QSqlQuery q(db);
      // All inserts run in one transaction, which is committed only when every insert succeeded.
      const bool made =
          q.exec(QStringLiteral("CREATE TABLE syawahid (idsyahid INTEGER PRIMARY KEY, "
                                "syahid TEXT NOT NULL, arti TEXT)")) &&
          db.transaction();
      if (!made) {
        error = "cannot be written: " + Reason(q.lastError());
      }
      // The insert is prepared once and executed once per example with fresh bound values. After a
      // failure, the loop ends at its first check.
      q.prepare(QStringLiteral("INSERT INTO syawahid (idsyahid, syahid, arti) VALUES (?, ?, ?)"));
      for (const Example& e : examples) {
        if (!error.empty()) {
          break;
        }
        q.addBindValue(QVariant::fromValue<qlonglong>(e.id));
        q.addBindValue(QString::fromStdU16String(e.sentence));
        q.addBindValue(e.translation ? QVariant(QString::fromStdU16String(*e.translation))
                                     : QVariant());
        if (!q.exec()) {
          error = "cannot be written: " + Reason(q.lastError());
        }
      }
      if (error.empty() && !db.commit()) {
        error = "cannot be written: " + Reason(db.lastError());
      }
    }
  }
  // The connection is closed before the rename, so the temporary file is no longer held open.
  Drop(connection);
  if (error.empty()) {
    std::filesystem::rename(temp, path, ec);
    if (ec) {
      error = "cannot be renamed into place: " + ec.message();
    }
  }
  if (!error.empty()) {
    // On any failure the temporary file is removed and the error names the target path.
    std::filesystem::remove(temp, ec);
    return LoadError{name, 0, error};
  }
  return Done{};
}

}  // namespace darvelo
