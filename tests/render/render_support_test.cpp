#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "render/font_substitution.h"
#include "render/packed_color.h"

namespace darvelo {

class RenderSupportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutions(); }

  void PackedColors_data() {
    QTest::addColumn<int>("packed");
    QTest::addColumn<QColor>("color");
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
    QTest::newRow("red") << 255 << QColor(255, 0, 0);
    QTest::newRow("green") << 65280 << QColor(0, 255, 0);
    QTest::newRow("blue") << 16711680 << QColor(0, 0, 255);
    QTest::newRow("cream") << 15203326 << QColor(254, 251, 231);
    QTest::newRow("white") << 0xFFFFFF << QColor(255, 255, 255);
  }

  void PackedColors() {
    QFETCH(int, packed);
    QFETCH(QColor, color);
    QCOMPARE(PackedColor(packed), color);
    QCOMPARE(PackColor(color), packed);
  }

  // Bits above the colour never give an invalid colour.
  void HighBitsIgnored() {
    QCOMPARE(PackedColor(-1), QColor(255, 255, 255));
    QCOMPARE(PackedColor(0x01000000 | 255), QColor(255, 0, 0));
  }

  void Substitutions_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("substitute");
    QTest::newRow("traditional-arabic") << "Traditional Arabic"
                                        << "Amiri";
    QTest::newRow("tahoma") << "Tahoma"
                            << "DejaVu Sans";
    QTest::newRow("ms-sans-serif") << "MS Sans Serif"
                                   << "DejaVu Sans";
    QTest::newRow("arial") << "Arial"
                           << "DejaVu Sans";
  }

  // Each stored name has its free font first among its substitutes; where
  // that font is installed (the Debian packages of the README), Qt draws it.
  void Substitutions() {
    QFETCH(QString, family);
    QFETCH(QString, substitute);
    // Qt keeps substitution names in lower case.
    QCOMPARE(QFont::substitutes(family).value(0), substitute.toLower());
    QCOMPARE(QFont::substitute(family), substitute.toLower());
    if (QFontDatabase::families().contains(family)) {
      return;  // the real font is installed and wins
    }
    if (!QFontDatabase::families().contains(substitute)) {
      QSKIP("the substitute font is not installed");
    }
    QCOMPARE(QFontInfo(QFont(family, 19)).family(), substitute);
  }

  void UnknownFamilyHasNoSubstitutes() {
    QVERIFY(FontSubstitutes(QStringLiteral("Amiri")).isEmpty());
  }

  void InstallingTwiceAddsNothing() {
    const int before = static_cast<int>(QFont::substitutes(QStringLiteral("Arial")).size());
    InstallFontSubstitutions();
    QCOMPARE(static_cast<int>(QFont::substitutes(QStringLiteral("Arial")).size()), before);
  }
};

}  // namespace darvelo

QTEST_MAIN(darvelo::RenderSupportTest)
#include "render_support_test.moc"
