#include "settings/qt_settings_store.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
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
