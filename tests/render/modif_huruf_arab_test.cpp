/*
 * Checks ModifHurufArab, which renders result lines into a QTextDocument for given DisplaySettings
 * and a RenderMode. RendersLines is table-driven: each row gives input text, settings, mode, the
 * text the pane must show and a list of Expect entries. The slot checks the shown text, one block
 * per CRLF plus one, right alignment, left-to-right direction and bold on every character, then
 * finds each needle and compares family, point size and packed colour character by character
 * through FormatAt. The other slots check the empty last paragraph, re-rendering, the pane
 * background and paragraph separators inside a line.
 */
#include "render/modif_huruf_arab.h"

#include <vector>

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "render/entry_styles.h"

namespace darvelo {

// How a stretch of text must look.
struct Look {
  QString family;
  qreal size;
  // Compared with PackColor of the character's foreground, so it holds that packed form, not a
  // QColor.
  std::int32_t color;
};

// The `nth` occurrence of `needle` in line `line` of the pane must have
// `look` in every character (occurrences may overlap).
struct Expect {
  int line;
  QString needle;
  // Zero-based; each search restarts one character after the previous hit, so in four spaces a
  // needle of two spaces has occurrences 0, 1 and 2 at columns 0, 1 and 2.
  int nth;
  Look look;
};

using Expects = std::vector<Expect>;

}  // namespace darvelo

// Lets QTest::addColumn and QFETCH carry these types in the data table.
Q_DECLARE_METATYPE(darvelo::DisplaySettings)
Q_DECLARE_METATYPE(darvelo::Expects)
Q_DECLARE_METATYPE(darvelo::RenderMode)

namespace darvelo {
namespace {

QString U(const char16_t* s) {
  return QString::fromUtf16(s);
}

// The default display settings give these looks.
const Look kLatin{QStringLiteral("Tahoma"), 9, 16711680};
const Look kArab{QStringLiteral("Traditional Arabic"), 19, 0};
// Separator, marker and colon looks share the Arabic family and one colour, but each has its own
// size.
const Look kSep{QStringLiteral("Traditional Arabic"), 13, 255};
const Look kMark{QStringLiteral("Traditional Arabic"), 20, 255};
const Look kColon{QStringLiteral("Traditional Arabic"), 25, 255};
// Settings of a user who changed everything, and their looks.
const DisplaySettings kCustom{24, 0x123456, 0x00FFFF, 12, 0x008000, u"Amiri", u"DejaVu Sans"};
const Look kCustomLatin{QStringLiteral("DejaVu Sans"), 12, 0x008000};
const Look kCustomArab{QStringLiteral("Amiri"), 24, 0x123456};
const Look kCustomSep{QStringLiteral("Amiri"), 13, 255};
const Look kCustomMark{QStringLiteral("Amiri"), 20, 255};
const Look kCustomColon{QStringLiteral("Amiri"), 25, 255};
// Quick mode, whatever the settings.
const Look kQuickLatin{QStringLiteral("Arial"), 10, 16711680};
const Look kQuickSep{QStringLiteral("Arial"), 13, 255};
const Look kQuickArab{QStringLiteral("Traditional Arabic"), 20, 0};

// The entries of the examples ("\u0640" tatweel, "\u064E" fatha, "\u064F"
// damma, "\u064B" fathatan, "\u0650" kasra, "\u0651" shadda).
const char16_t kKembali[] =
    u"kembali  =  آب\u064E \u0640\u064F\u0640 أوب\u064Bا و م\u064Eآب\u064Bا : رج\u064Eع\r\n";
const char16_t kMasa[] = u"masa  =  الأب\u064Eد ج آباد و أبود\r\n";
const char16_t kNoMeaning[] = u"  =  الأ\u064Fم\u064Eيم\u064Eة : تغير الأم\u0651\r\n";
const char16_t kThamar[] = u"buah  =  الث\u064Eم\u064Eر (الواحدة : ث\u064Eمر\u064Eة) \u0640\r\n";
// kThamar as shown: the stray tatweel with the space before it at the line end is dropped.
const char16_t kThamarShown[] = u"buah  =  الث\u064Eم\u064Eر (الواحدة : ث\u064Eمر\u064Eة)\r\n";

// First listed family, or an empty string when the format sets none.
QString Family(const QTextCharFormat& format) {
  return format.fontFamilies().toStringList().value(0);
}

// The character format of the character at `column` of `block`.
QTextCharFormat FormatAt(const QTextBlock& block, int column) {
  // The block's column becomes a document position and the fragments are scanned in order; a
  // position outside every fragment, such as the block separator, yields a default format.
  const int position = block.position() + column;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (position >= fragment.position() && position < fragment.position() + fragment.length()) {
      return fragment.charFormat();
    }
  }
  return {};
}

QString Describe(const QTextCharFormat& f) {
  return QStringLiteral("%1 %2pt #%3")
      .arg(Family(f))
      .arg(f.fontPointSize())
      .arg(PackColor(f.foreground().color()));
}

}  // namespace

class ModifHurufArabTest : public QObject {
  Q_OBJECT

 private slots:
  void RendersLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<DisplaySettings>("settings");
    QTest::addColumn<RenderMode>("mode");
    // Differs from text where rendering drops or replaces characters.
    QTest::addColumn<QString>("shown");  // the pane's text afterwards
    QTest::addColumn<Expects>("expects");
    const DisplaySettings d;
    const RenderMode normal = RenderMode::kNormal;
    const RenderMode quick = RenderMode::kQuick;
    const QString tatweel_damma = U(u" \u0640\u064F\u0640 ");

    QTest::newRow("verb")
        << U(kKembali) << d << normal << U(kKembali)
        << Expects{{0, "kembali  ", 0, kLatin},           {0, "=", 0, kSep},
                   {0, U(u"  آب\u064E"), 0, kArab},       {0, tatweel_damma, 0, kMark},
                   {0, U(u"أوب\u064Bا"), 0, kArab},       {0, U(u" و "), 0, kMark},
                   {0, U(u"م\u064Eآب\u064Bا"), 0, kArab}, {0, " : ", 0, kColon},
                   {0, U(u"رج\u064Eع"), 0, kArab}};
    QTest::newRow("nonverb-plural")
        << U(kMasa) << d << normal << U(kMasa)
        << Expects{{0, "masa  ", 0, kLatin},         {0, "=", 0, kSep},
                   {0, U(u"الأب\u064Eد"), 0, kArab}, {0, U(u" ج "), 0, kMark},
                   {0, U(u"آباد"), 0, kArab},        {0, U(u" و "), 0, kMark},
                   {0, U(u"أبود"), 0, kArab}};
    QTest::newRow("stray-tatweel-and-parentheses")
        << U(kThamar) << d << normal << U(kThamarShown)
        << Expects{{0, "buah  ", 0, kLatin},     {0, "(", 0, kMark},
                   {0, ")", 0, kMark},           {0, " : ", 0, kColon},
                   {0, U(u"الواحدة"), 0, kArab}, {0, U(u"الث\u064Eم\u064Eر"), 0, kArab}};
    // The '  =  ' with nothing before it is shown as four spaces: occurrence 0 of two spaces
    // (columns 0 and 1) is Latin, occurrence 2 (columns 2 and 3) is Arabic.
    QTest::newRow("no-meaning") << U(kNoMeaning) << d << normal
                                << U(u"    الأ\u064Fم\u064Eيم\u064Eة : تغير الأم\u0651\r\n")
                                << Expects{{0, "  ", 0, kLatin},
                                           {0, "  ", 2, kArab},
                                           {0, U(u"الأ\u064Fم\u064Eيم\u064Eة"), 0, kArab},
                                           {0, " : ", 0, kColon}};
    // A line with a tab and no separator is all in the Latin look.
    QTest::newRow("tab-joined") << U(u"lafaz\t \r\n") << d << normal << U(u"lafaz\t \r\n")
                                << Expects{{0, "lafaz\t ", 0, kLatin}};
    // Empty text still gives one block, as the count is CRLFs plus one.
    QTest::newRow("empty") << QString() << d << normal << QString() << Expects{};
    QTest::newRow("meaning-parentheses")
        << U(u"(ibu) induk  =  أم\u0651\r\n") << d << normal << U(u"(ibu) induk  =  أم\u0651\r\n")
        << Expects{{0, "(ibu) induk  ", 0, kLatin}, {0, U(u"أم\u0651"), 0, kArab}};
    // The two markers share the middle space, so occurrence 1 of ' و ' overlaps occurrence 0 and
    // is found only because the search steps one character.
    QTest::newRow("markers-sharing-a-space")
        << U(u"x  =  أ و و ب\r\n") << d << normal << U(u"x  =  أ و و ب\r\n")
        << Expects{{0, U(u" و "), 0, kMark}, {0, U(u" و "), 1, kMark}, {0, U(u"ب"), 0, kArab}};
    // Occurrence 1 of '(' is the inner one, before ج.
    QTest::newRow("adjacent-parentheses")
        << U(u"x  =  أ (ب (ج))\r\n") << d << normal << U(u"x  =  أ (ب (ج))\r\n")
        << Expects{{0, "))", 0, kMark}, {0, "(", 1, kMark}};
    QTest::newRow("marker-vowel-pattern")
        << U(u"x  =  ك\u0640\u064F\u0650\u0640 \u0640\u064E\u0650\u0640 ب\r\n") << d << normal
        << U(u"x  =  ك\u0640\u064F\u0650\u0640 \u0640\u064E\u0650\u0640 ب\r\n")
        << Expects{{0, U(u"\u0640\u064F\u0650\u0640"), 0, kMark},
                   {0, U(u" \u0640\u064E\u0650\u0640 "), 0, kMark},
                   {0, U(u"ك"), 0, kArab}};
    // Each CRLF starts a new block, so Expect.line picks the source line; the third line keeps its
    // four-space rendering.
    QTest::newRow("merged-lines") << U(kKembali) + U(kMasa) + U(kNoMeaning) << d << normal
                                  << U(kKembali) + U(kMasa) +
                                         U(u"    الأ\u064Fم\u064Eيم\u064Eة : تغير الأم\u0651\r\n")
                                  << Expects{{0, "kembali  ", 0, kLatin}, {0, "=", 0, kSep},
                                             {1, "masa  ", 0, kLatin},    {1, "=", 0, kSep},
                                             {1, U(u" ج "), 0, kMark},    {2, "  ", 0, kLatin},
                                             {2, " : ", 0, kColon}};
    // Parentheses on a line without a separator stay in the Latin look, unlike those after the
    // separator in kThamar.
    QTest::newRow("trailing-line-without-separator")
        << U(kMasa) + U(u"kata (lain)\t \r\n") << d << normal << U(kMasa) + U(u"kata (lain)\t \r\n")
        << Expects{{0, "masa  ", 0, kLatin}, {1, "kata (lain)\t ", 0, kLatin}};
    QTest::newRow("custom-settings")
        << U(kKembali) << kCustom << normal << U(kKembali)
        << Expects{{0, "kembali  ", 0, kCustomLatin},     {0, "=", 0, kCustomSep},
                   {0, U(u"  آب\u064E"), 0, kCustomArab}, {0, tatweel_damma, 0, kCustomMark},
                   {0, " : ", 0, kCustomColon},           {0, U(u"رج\u064Eع"), 0, kCustomArab}};
    // In quick mode the vowel marker and the colon take the Arabic word look instead of their own.
    QTest::newRow("quick") << U(kKembali) + U(kNoMeaning) << kCustom << quick
                           << U(kKembali) +
                                  U(u"    الأ\u064Fم\u064Eيم\u064Eة : تغير الأم\u0651\r\n")
                           << Expects{{0, "kembali  ", 0, kQuickLatin},
                                      {0, "=", 0, kQuickSep},
                                      {0, U(u"  آب\u064E"), 0, kQuickArab},
                                      {0, tatweel_damma, 0, kQuickArab},
                                      {0, " : ", 0, kQuickArab},
                                      {1, "  ", 0, kQuickLatin},
                                      {1, "  ", 2, kQuickArab}};
    // Latin letters and digits inside the Arabic part get the Latin look in quick mode, while
    // parentheses take the Arabic look.
    QTest::newRow("quick-latin-in-arabic")
        << U(kThamar) + U(u"x  =  أ A1 ب\r\n") + U(u"lafaz\t \r\n") << d << quick
        << U(kThamarShown) + U(u"x  =  أ A1 ب\r\n") + U(u"lafaz\t \r\n")
        << Expects{{0, "buah  ", 0, kQuickLatin}, {0, "(", 0, kQuickArab},
                   {0, ")", 0, kQuickArab},       {1, "A1", 0, kQuickLatin},
                   {1, U(u"ب"), 0, kQuickArab},   {2, "lafaz\t ", 0, kQuickLatin}};
  }

  void RendersLines() {
    QFETCH(QString, text);
    QFETCH(DisplaySettings, settings);
    QFETCH(RenderMode, mode);
    QFETCH(QString, shown);
    QFETCH(Expects, expects);
    QTextDocument document;
    // ModifHurufArab takes a std::u16string, hence the conversion.
    ModifHurufArab(document, text.toStdU16String(), settings, mode);

    QCOMPARE(QString::fromStdU16String(PanePlainText(document)), shown);
    // The final CRLF leaves an empty last block, hence one block more than the CRLF count.
    QCOMPARE(document.blockCount(), static_cast<int>(shown.count(QStringLiteral("\r\n"))) + 1);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      // Only the horizontal bits are compared, so a vertical alignment flag would not fail the
      // check.
      QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
      QCOMPARE(block.blockFormat().layoutDirection(), Qt::LeftToRight);
      // Stops before the block's last position, its separator, which FormatAt would answer with a
      // default format.
      for (int column = 0; column < block.length() - 1; ++column) {
        QCOMPARE(FormatAt(block, column).fontWeight(), static_cast<int>(QFont::Bold));
      }
    }
    for (const Expect& e : expects) {
      const QTextBlock block = document.findBlockByNumber(e.line);
      QVERIFY(block.isValid());
      int at = -1;
      // Runs nth + 1 searches, each from one past the last hit, so overlapping occurrences are
      // counted.
      for (int n = 0; n <= e.nth; ++n) {
        at = block.text().indexOf(e.needle, at + 1);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("no '%1' #%2").arg(e.needle).arg(e.nth)));
      }
      for (int i = 0; i < e.needle.size(); ++i) {
        const QTextCharFormat f = FormatAt(block, at + i);
        // Failure text naming the line, needle, character index and the look actually found.
        const QString where = QStringLiteral("line %1 '%2' char %3: %4")
                                  .arg(e.line)
                                  .arg(e.needle)
                                  .arg(i)
                                  .arg(Describe(f));
        QVERIFY2(Family(f) == e.look.family, qPrintable(where));
        QVERIFY2(f.fontPointSize() == e.look.size, qPrintable(where));
        QVERIFY2(PackColor(f.foreground().color()) == e.look.color, qPrintable(where));
      }
    }
  }

  // The final line break keeps the Arabic style: an empty last paragraph
  // at the Arabic size.
  void FinalLineBreakIsArabic() {
    QTextDocument document;
    ModifHurufArab(document, std::u16string(kMasa), DisplaySettings{});
    const QTextBlock last = document.lastBlock();
    QCOMPARE(last.text(), QString());
    // 19 is the Arabic size of the default settings (kArab).
    QCOMPARE(last.charFormat().fontPointSize(), 19.0);
    QCOMPARE(Family(last.charFormat()), QStringLiteral("Traditional Arabic"));
    QCOMPARE(document.defaultFont().pointSize(), 19);
    QVERIFY(document.defaultFont().bold());
  }

  // A new rendering replaces the old one, with the settings of the moment.
  void RenderingReplacesContent() {
    QTextDocument document;
    ModifHurufArab(document, std::u16string(kKembali), DisplaySettings{});
    // The second call uses kCustom; column 0 then has kCustomLatin's size 12, and undo/redo stays
    // off so the replacement leaves no history.
    ModifHurufArab(document, std::u16string(kMasa), kCustom);
    QCOMPARE(QString::fromStdU16String(PanePlainText(document)), U(kMasa));
    QCOMPARE(FormatAt(document.firstBlock(), 0).fontPointSize(), 12.0);
    QVERIFY(!document.isUndoRedoEnabled());
  }

  void PaneBackgroundIsWarnaLatar() {
    QCOMPARE(PaneBackground(DisplaySettings{}), QColor(254, 251, 231));
    QCOMPARE(PaneBackground(kCustom), QColor(255, 255, 0));
  }

  // Characters that would break a paragraph inside a line are shown as
  // spaces; the lines stay as they were.
  void ParagraphBreaksInsideLineBecomeSpaces() {
    QTextDocument document;
    // U+2029 inside the line becomes a space; the two blocks are the line and the empty block
    // after its CRLF.
    ModifHurufArab(document, u"a\u2029b  =  ج\r\n", DisplaySettings{});
    QCOMPARE(document.blockCount(), 2);
    QCOMPARE(QString::fromStdU16String(PanePlainText(document)), U(u"a b  =  ج\r\n"));
  }
};

}  // namespace darvelo

// Supplies main, which runs every private slot, each data row of RendersLines in turn.
QTEST_MAIN(darvelo::ModifHurufArabTest)
#include "modif_huruf_arab_test.moc"
