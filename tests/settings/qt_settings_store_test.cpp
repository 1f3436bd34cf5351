#include "settings/qt_settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace darvelo {

class QtSettingsStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  }

  void GetGivesDefaultWhenAbsent() {
    QtSettingsStore store;
    QCOMPARE(store.Get("darvelo", "HurufArab", "UkuranHurufArab", u"19"), std::u16string(u"19"));
  }

  void SaveThenGetInAnotherInstance() {
    {
      QtSettingsStore store;
      store.Save("frmMain", "Size", "Size", u"5080148");
      store.Save("darvelo", "HurufArab", "JenisHurufArab", u"Traditional Arabic");
      store.Save("darvelo", "Options", "Show Tips at Startup", u"كتب");
    }
    QtSettingsStore again;
    QCOMPARE(again.Get("frmMain", "Size", "Size", u""), std::u16string(u"5080148"));
    QCOMPARE(again.Get("darvelo", "HurufArab", "JenisHurufArab", u""),
             std::u16string(u"Traditional Arabic"));
    QCOMPARE(again.Get("darvelo", "Options", "Show Tips at Startup", u""), std::u16string(u"كتب"));
    // One INI file per application under the XDG configuration folder.
    QVERIFY(QFile::exists(dir_.path() + QStringLiteral("/Darvelo/frmMain.ini")));
    QVERIFY(QFile::exists(dir_.path() + QStringLiteral("/Darvelo/darvelo.ini")));
  }

  // A lock file left by a crash (empty, or naming a process that is gone,
  // and held by nobody) is taken over at once, not after it is 30 s old.
  void StaleLockIsTakenOverAtOnce() {
    const QString ini = dir_.path() + QStringLiteral("/Darvelo/stale.ini");
    for (const QByteArray& left : {QByteArray(), QByteArray("999999\ndarvelo\nhost\n")}) {
      QFile lock(ini + QStringLiteral(".lock"));
      QVERIFY(lock.open(QIODevice::WriteOnly));
      lock.write(left);
      lock.close();
      QElapsedTimer timer;
      timer.start();
      QtSettingsStore store;
      store.Save("stale", "Size", "Size", u"42");
      // Far below the 30 s a stale lock would cost; a hang guard, not a timing.
      QVERIFY2(timer.elapsed() < 5000, QByteArray::number(timer.elapsed()).constData());
      QCOMPARE(store.Get("stale", "Size", "Size", u""), std::u16string(u"42"));
      QVERIFY(!QFile::exists(ini + QStringLiteral(".lock")));
      store.Save("stale", "Size", "Size", u"");
    }
  }

  // A live writer that keeps its lock: the save gives up after a second and
  // writes nothing; once the lock goes, saves work again.
  void LiveLockDelaysASaveAtMostASecond() {
    const QString ini = dir_.path() + QStringLiteral("/Darvelo/busy.ini");
    QtSettingsStore store;
    store.Save("busy", "Size", "Size", u"1");
    QLockFile lock(ini + QStringLiteral(".lock"));
    QVERIFY(lock.tryLock(0));
    QElapsedTimer timer;
    timer.start();
    store.Save("busy", "Size", "Size", u"2");
    QVERIFY2(timer.elapsed() < 5000, QByteArray::number(timer.elapsed()).constData());
    QCOMPARE(store.Get("busy", "Size", "Size", u""), std::u16string(u"1"));
    lock.unlock();
    store.Save("busy", "Size", "Size", u"3");
    QCOMPARE(store.Get("busy", "Size", "Size", u""), std::u16string(u"3"));
  }

  // A settings folder that is a file, or a settings file that is a folder:
  // the store reads defaults, loses its writes and says which file.
  void UnusableSettingsAreNamed_data() {
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("named");
    QTest::newRow("folder is a file") << QStringLiteral("Darvelo") << QStringLiteral("darvelo.ini");
    QTest::newRow("file is a folder")
        << QStringLiteral("Darvelo/darvelo.ini") << QStringLiteral("darvelo.ini");
  }
  void UnusableSettingsAreNamed() {
    QFETCH(QString, blocker);
    QFETCH(QString, named);
    QTemporaryDir home;
    // QSettings reads the configuration folder once per process.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
    if (blocker == QStringLiteral("Darvelo")) {
      QFile file(home.path() + QStringLiteral("/Darvelo"));
      QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
      QVERIFY(QDir(home.path()).mkpath(blocker));
    }
    QtSettingsStore store;
    const std::optional<std::string> problem = store.CheckUsable({"darvelo", "frmMain"});
    QVERIFY(problem.has_value());
    QVERIFY2(QString::fromStdString(*problem).contains(named), problem->c_str());
    store.Save("darvelo", "Toolbar", "Gabung", u"0");
    QCOMPARE(store.Get("darvelo", "Toolbar", "Gabung", u"1"), std::u16string(u"1"));
    QVERIFY(store.save_problem().has_value());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
  }

  void UsableSettingsHaveNoProblem() {
    QtSettingsStore store;
    QVERIFY(!store.CheckUsable({"darvelo", "frmMain"}).has_value());
  }

  void HandEditedListReadsAsText() {
    QFile file(dir_.path() + QStringLiteral("/Darvelo/edited.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Latar]\nWarnaLatar=1, 2\n");
    file.close();
    QtSettingsStore store;
    QCOMPARE(store.Get("edited", "Latar", "WarnaLatar", u""), std::u16string(u"1,2"));
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace darvelo

QTEST_GUILESS_MAIN(darvelo::QtSettingsStoreTest)
#include "qt_settings_store_test.moc"
