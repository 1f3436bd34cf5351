/*
 * Tests SqliteExampleStore against databases that BuildExampleDatabase writes into a temporary
 * directory, and against the database built with the project. Finding an example by number must
 * return its sentence and optional translation, must report an absent number as an empty result
 * rather than an error, and must leave the file byte-for-byte unchanged. Open must fail on
 * missing, non-SQLite, empty, wrongly shaped and exclusively locked files, with an error naming
 * both the path and a reason. A failed build must leave no file behind.
 */
#include "examples/sqlite_example_store.h"

#include <limits>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "dictionary/file_io.h"

namespace darvelo {
namespace {

// Returns an empty array when the file cannot be opened; otherwise the SHA-256 of the whole file,
// used to prove that reading does not write.
QByteArray Hash(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Example 5001 has a translation and 5002 has none, so a missing translation must come back as
// nullopt rather than an empty string.
const std::vector<Example> kExamples = {
    {5001, u"\u0643\u064e\u062a\u064e\u0628\u064e", u"ia menulis"},
    {5002, u"\u0642\u064e\u0631\u064e\u0623\u064e", std::nullopt},
};

}  // namespace

class SqliteExampleStoreTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString Db(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // Builds the file only on the first call, and later slots of the same object reuse it; a failed
  // build ends the whole run through qFatal, since every slot that calls this needs the file.
  QString Built() const {
    const QString path = Db("built.db");
    if (!QFile::exists(path)) {
      const Result<Done> built = BuildExampleDatabase(kExamples, path.toStdString());
      if (!built.ok()) {
        qFatal("%s", built.error().Text().c_str());
      }
    }
    return path;
  }

  // The start-up check fails naming the file.
  static void ExpectOpenFails(const QString& path, const char* reason) {
    const Result<std::unique_ptr<SqliteExampleStore>> opened =
        SqliteExampleStore::Open(path.toStdString());
    QVERIFY2(!opened.ok(), reason);
    const std::string text = opened.error().Text();
    QVERIFY2(text.find(path.toStdString()) != std::string::npos, text.c_str());
    // The reason is searched for as a plain substring of the error text, so the message must
    // contain both it and the full path.
    QVERIFY2(text.find(reason) != std::string::npos, text.c_str());
  }

 private slots:
  void FindsByNumber() {
    const QString path = Built();
    // The hash is taken before opening, so the comparison after the block shows that opening and
    // every lookup left the file untouched.
    const QByteArray before = Hash(path);
    {
      // Held in an inner scope so the store is destroyed before the file is hashed and the
      // directory listed.
      auto opened = SqliteExampleStore::Open(path.toStdString());
      QVERIFY(opened.ok());
      const ExampleStore& store = *opened.value();
      const auto found = store.Find(5001);
      QVERIFY(found.ok());
      QVERIFY(found.value().has_value());
      QCOMPARE(found.value()->id, 5001);
      QVERIFY(found.value()->sentence == kExamples[0].sentence);
      QVERIFY(found.value()->translation == kExamples[0].translation);
      // A sentence without translation.
      const auto bare = store.Find(5002);
      QVERIFY(bare.ok() && bare.value() && !bare.value()->translation);
      // Not found, and values no sentence can have.
      for (const std::int64_t n :
           {std::int64_t{5003}, std::int64_t{5000}, std::int64_t{-1}, std::int64_t{0},
            std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        // Numbers next to the stored ones, negatives, zero and both int64 extremes must all give
        // ok with an empty optional, never an error.
        const auto none = store.Find(n);
        QVERIFY(none.ok());
        QVERIFY2(!none.value().has_value(), qPrintable(QString::number(n)));
      }
    }
    // Read-only: the file is unchanged and no journal was left.
    QCOMPARE(Hash(path), before);
    // Only built.db itself may match built.db*; a leftover SQLite journal or WAL file would appear
    // as a second entry.
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("built.db*")}, QDir::Files),
             QStringList{QStringLiteral("built.db")});
  }

  void TheBuiltDatabaseHoldsTheSource() {
    // Both paths come from macros; every example parsed from the source file must be in the built
    // database with the same sentence and translation.
    auto opened = SqliteExampleStore::Open(DARVELO_BUILT_EXAMPLES);
    QVERIFY2(opened.ok(), opened.ok() ? "" : opened.error().Text().c_str());
    const Result<std::string> bytes = ReadFileBytes(DARVELO_EXAMPLES_SOURCE);
    QVERIFY(bytes.ok());
    const auto source = ParseExampleSource(bytes.value(), "syawahid.tsv");
    QVERIFY(source.ok());
    QVERIFY(!source.value().empty());
    for (const Example& e : source.value()) {
      const auto found = opened.value()->Find(e.id);
      QVERIFY(found.ok() && found.value());
      QVERIFY(found.value()->sentence == e.sentence);
      QVERIFY(found.value()->translation == e.translation);
    }
  }

  void MissingDatabase() { ExpectOpenFails(Db("nothing.db"), "missing"); }

  void NotSqlite() {
    QFile f(Db("text.db"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Repeated to make a file of some size that is still plain text with no SQLite header.
    f.write(QByteArray("Standard Jet DB, but really just text\n").repeated(200));
    f.close();
    // For this file, as for the empty file and the wrong table, the error is expected to name the
    // syawahid table.
    ExpectOpenFails(f.fileName(), "syawahid");
  }

  void EmptyFile() {
    QFile f(Db("empty.db"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    ExpectOpenFails(f.fileName(), "syawahid");
  }

  void WrongTable() {
    const QString path = Db("wrong.db");
    {
      // A named connection keeps this setup apart from the store's own; it is removed only after
      // the handle's scope has closed, as Qt needs.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "wrong");
      db.setDatabaseName(path);
      QVERIFY(db.open());
      QSqlQuery q(db);
      // The table has the expected name but not the idsyahid column that the built table has.
      QVERIFY(q.exec(QStringLiteral("CREATE TABLE syawahid (id INTEGER, kalimat TEXT)")));
      db.close();
    }
    QSqlDatabase::removeDatabase("wrong");
    ExpectOpenFails(path, "syawahid");
  }

  void Locked() {
    const QString path = Db("locked.db");
    QVERIFY(QFile::copy(Built(), path));
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "locker");
      db.setDatabaseName(path);
      QVERIFY(db.open());
      QSqlQuery q(db);
      // The exclusive transaction with a pending delete keeps the file locked while Open runs;
      // after the rollback the same file opens, so the failure came from the lock alone.
      QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
      QVERIFY(q.exec(QStringLiteral("DELETE FROM syawahid WHERE idsyahid = 5002")));
      ExpectOpenFails(path, "locked");
      QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
      db.close();
    }
    QSqlDatabase::removeDatabase("locker");
    QVERIFY(SqliteExampleStore::Open(path.toStdString()).ok());
  }

  void BuildLeavesNoPartOnFailure() {
    const QString path = Db("nofolder/x.db");
    // The parent folder does not exist, so the build fails, and no x.db may be left behind.
    QVERIFY(!BuildExampleDatabase(kExamples, path.toStdString()).ok());
    QVERIFY(!QFile::exists(path));
  }
};

}  // namespace darvelo

QTEST_GUILESS_MAIN(darvelo::SqliteExampleStoreTest)
#include "sqlite_example_store_test.moc"
