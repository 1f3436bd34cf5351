#include "settings/qt_settings_store.h"

#include <QFile>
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
