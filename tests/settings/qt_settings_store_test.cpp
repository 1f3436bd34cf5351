/*
 * Tests QtSettingsStore against real INI files. initTestCase points XDG_CONFIG_HOME at a temporary
 * folder before any store exists, and each application name then maps to its own INI file under a
 * Darvelo subfolder. The tests cover defaults for absent keys, persistence across instances,
 * reporting of a configuration path that cannot be used, and reading of a hand-written list value.
 */
#include "settings/qt_settings_store.h"

#include <QDir>
#include <QFile>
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

  // The first store ends with its scope, so the second instance must read what was persisted; the
  // Arabic value checks that non-ASCII text comes back unchanged.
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

  // A settings folder that is a file, or a settings file that is a folder:
  // the store reads defaults, loses its writes and says which file.
  void UnusableSettingsAreNamed_data() {
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("named");
    QTest::newRow("folder is a file") << QStringLiteral("Darvelo") << QStringLiteral("darvelo.ini");
    QTest::newRow("file is a folder")
        << QStringLiteral("Darvelo/darvelo.ini") << QStringLiteral("darvelo.ini");
  }
  // Uses its own temporary home, made unusable either by a file where the Darvelo folder should be
  // or by a folder where darvelo.ini should be. The last line points QSettings back at dir_ for
  // the tests that follow.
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
    // CheckUsable takes the application names to check and returns a message naming the unusable
    // file, or nothing.
    const std::optional<std::string> problem = store.CheckUsable({"darvelo", "frmMain"});
    QVERIFY(problem.has_value());
    QVERIFY2(QString::fromStdString(*problem).contains(named), problem->c_str());
    // After such a failure, Save does not persist, Get returns the given default, and save_problem
    // reports the lost write.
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
    // Relies on the Darvelo folder that SaveThenGetInAnotherInstance created, because QFile::open
    // does not create folders.
    QFile file(dir_.path() + QStringLiteral("/Darvelo/edited.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Latar]\nWarnaLatar=1, 2\n");
    file.close();
    QtSettingsStore store;
    // QSettings parses "1, 2" as a list; the store returns it joined with a comma and no space.
    QCOMPARE(store.Get("edited", "Latar", "WarnaLatar", u""), std::u16string(u"1,2"));
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace darvelo

QTEST_GUILESS_MAIN(darvelo::QtSettingsStoreTest)
#include "qt_settings_store_test.moc"
