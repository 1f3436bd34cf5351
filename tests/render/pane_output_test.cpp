#include "render/pane_output.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "render/modif_huruf_arab.h"

namespace darvelo {
namespace {

QString U(const char16_t* s) {
  return QString::fromUtf16(s);
}

// Two result lines as the lookup hands them to a pane.
const char16_t kTwoLines[] =
    u"menulis  =  كَتَبَ ـُـ كِتَابَةً\r\n"
    u"buku {kitab} \\ ilmu  =  كِتَابٌ ج كُتُبٌ\r\n";

// Runs a program of the system; its standard output, or a failure.
QString Run(const QString& program, const QStringList& args, bool* ok) {
  QProcess p;
  p.start(program, args);
  *ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (!*ok) {
    qWarning() << program << args << p.errorString() << p.readAllStandardError();
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines `count` result lines long, numbered so each is told apart.
std::u16string LongResult(int count) {
  std::u16string text;
  for (int i = 1; i <= count; ++i) {
    text += u"baris" + QString::number(i).toStdU16String() + u" menulis  =  كَتَبَ ـُـ كِتَابَةً\r\n";
  }
  return text;
}

}  // namespace

class PaneOutputTest : public QObject {
  Q_OBJECT

 private slots:
  // An independent reader (unrtf) finds the text, the fonts and the
  // colours of the pane in the saved file.
  void SavedRtfReadsBackWithUnrtf() {
    QTextDocument doc;
    const DisplaySettings settings;
    ModifHurufArab(doc, kTwoLines, settings);
    QTemporaryDir dir;
    // DARVELO_KEEP_RTF keeps the file for a look.
    const std::filesystem::path path =
        qEnvironmentVariable("DARVELO_KEEP_RTF", dir.path() + QStringLiteral("/hasil.rtf"))
            .toStdString();
    const Result<Done> saved = SaveRtf(doc, PaneBackground(settings), path);
    QVERIFY(saved.ok());
    bool ok = false;
    const QString html =
        Run(QStringLiteral("unrtf"),
            {QStringLiteral("--html"), QString::fromStdString(path.string())}, &ok);
    QVERIFY(ok);
    // unrtf writes the characters as HTML entities and the looks as
    // font and span tags; Qt's HTML reader gives them back as formats.
    QTextDocument read;
    read.setHtml(html);
    const QString text = read.toPlainText();
    QVERIFY2(text.contains(U(u"كَتَبَ ـُـ كِتَابَةً")), qPrintable(html));
    QVERIFY2(text.contains(U(u"كِتَابٌ ج كُتُبٌ")), qPrintable(html));
    QVERIFY2(text.contains(QStringLiteral("buku {kitab} \\ ilmu")), qPrintable(html));
    struct Want {
      QString piece;
      QString family;
      qreal points;
      QColor color;
    };
    const Want wants[] = {
        {QStringLiteral("menulis"), QStringLiteral("Tahoma"), 9, QColor(0, 0, 255)},
        {QStringLiteral("="), QStringLiteral("Traditional Arabic"), 13, QColor(255, 0, 0)},
        {U(u"كِتَابَةً"), QStringLiteral("Traditional Arabic"), 19, QColor(0, 0, 0)},
        {U(u"ـُـ"), QStringLiteral("Traditional Arabic"), 20, QColor(255, 0, 0)},
    };
    for (const Want& want : wants) {
      const QTextCursor found = read.find(want.piece);
      QVERIFY2(!found.isNull(), qPrintable(want.piece));
      QTextCursor at(&read);
      at.setPosition(found.selectionStart() + 1);
      const QTextCharFormat f = at.charFormat();
      QCOMPARE(f.fontFamilies().toStringList().value(0), want.family);
      QCOMPARE(f.fontPointSize(), want.points);
      const QColor color =
          f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
      QCOMPARE(color, want.color);
    }
    QVERIFY(html.contains(QStringLiteral("<div align=\"right\">")));
  }

  void SaveIntoMissingFolderFailsNamingTheFile() {
    QTextDocument doc;
    ModifHurufArab(doc, kTwoLines, DisplaySettings());
    QTemporaryDir dir;
    const std::string path = (dir.path() + QStringLiteral("/nope/hasil.rtf")).toStdString();
    const Result<Done> saved = SaveRtf(doc, Qt::white, path);
    QVERIFY(!saved.ok());
    QVERIFY2(saved.error().Text().find(path) != std::string::npos, saved.error().Text().c_str());
  }

  void SaveReplacesWholeFile() {
    QTextDocument doc;
    ModifHurufArab(doc, kTwoLines, DisplaySettings());
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/hasil.rtf");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    QVERIFY(SaveRtf(doc, Qt::white, path.toStdString()).ok());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.startsWith("{\\rtf1"));
    QVERIFY(!bytes.contains("xxxx"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("hasil.rtf")});
  }

  // A result of several pages: every line once, in order, inside the
  // half-inch margins.
  void PrintsEveryLineOnceWithinMargins() {
    QTextDocument doc;
    const int kLines = 120;
    ModifHurufArab(doc, LongResult(kLines), DisplaySettings());
    QTemporaryDir dir;
    const QString pdf =
        qEnvironmentVariable("DARVELO_KEEP_PDF", dir.path() + QStringLiteral("/cetak.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const Result<int> pages = PrintDocument(doc, printer, pdf.toStdString());
    QVERIFY(pages.ok());
    QVERIFY2(pages.value() >= 3, qPrintable(QString::number(pages.value())));
    bool ok = false;
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf}, &ok);
    QVERIFY(ok);
    QVERIFY2(
        info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pages.value()))),
        qPrintable(info));
    // Margins and order from the word boxes: every word lies half an inch
    // (36 points) inside the A4 paper (595 x 842 points); the numbered
    // lines, read page by page from the top, are 1..kLines, each once.
    const QString boxes =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &ok);
    QVERIFY(ok);
    const QRegularExpression box(QStringLiteral(
        "xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
    double min_x = 1e9, min_y = 1e9, max_x = 0, max_y = 0;
    int words = 0;
    int page = 0;
    std::vector<std::tuple<int, double, int>> numbered;  // page, top, number
    for (const QString& row : boxes.split(QLatin1Char('\n'))) {
      if (row.contains(QStringLiteral("<page "))) {
        ++page;
      }
      const auto m = box.match(row);
      if (!m.hasMatch()) {
        continue;
      }
      min_x = std::min(min_x, m.captured(1).toDouble());
      min_y = std::min(min_y, m.captured(2).toDouble());
      max_x = std::max(max_x, m.captured(3).toDouble());
      max_y = std::max(max_y, m.captured(4).toDouble());
      ++words;
      const QString w = m.captured(5);
      if (w.startsWith(QStringLiteral("baris"))) {
        numbered.emplace_back(page, m.captured(2).toDouble(), w.mid(5).toInt());
      }
    }
    QCOMPARE(page, pages.value());
    std::sort(numbered.begin(), numbered.end());
    QList<int> seen;
    for (const auto& n : numbered) {
      seen.append(std::get<2>(n));
    }
    QList<int> want;
    for (int i = 1; i <= kLines; ++i) {
      want.append(i);
    }
    QCOMPARE(seen, want);
    QVERIFY(words > kLines);
    // A word's box includes its font's ascent, which the vowel marks of the
    // Arabic font push a little above the line's top.
    QVERIFY2(min_x >= 35 && min_y >= 32 && max_x <= 595 - 35 && max_y <= 842 - 32,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(min_x).arg(min_y).arg(max_x).arg(max_y)));
    // Right-aligned lines reach the right margin.
    QVERIFY2(max_x > 595 - 36 - 10, qPrintable(QString::number(max_x)));
  }

  void DrawingRectFollowsThePrintableArea() {
    QTemporaryDir dir;
    QPdfWriter writer(dir.path() + QStringLiteral("/x.pdf"));
    writer.setResolution(1440);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    // A printable area 0.25 inch inside the paper.
    writer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    const QRectF r = PrintDrawingRect(writer, kPrintMarginTwips);
    QCOMPARE(r, QRectF(360, 360, 8.5 * 1440 - 1440, 11 * 1440 - 1440));
  }
};

}  // namespace darvelo

QTEST_MAIN(darvelo::PaneOutputTest)
#include "pane_output_test.moc"
