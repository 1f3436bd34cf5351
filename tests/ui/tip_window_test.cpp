/*
 * Tests the TipWindow dialog. It shows tips from TIPOFDAY.TXT in a given folder, and Next cycles
 * through them with wrapping. More expands the window only on the first tip. A missing or empty
 * file shows a fixed message, and tips are shown as plain text. The startup tick box is saved as
 * soon as it is clicked, and OK closes and deletes the window.
 */
#include "ui/tip_window.h"

#include <fstream>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "dictionary/memory_settings_store.h"
#include "settings/app_settings.h"

namespace darvelo {

class TipWindowTest : public QObject {
  Q_OBJECT

 private:
  // Shared settings for the tests that never check what is saved.
  MemorySettingsStore store_;
  AppSettings settings_{store_, "darvelo"};

  static std::filesystem::path Folder(const QTemporaryDir& dir) { return dir.path().toStdString(); }
  static void Write(const QTemporaryDir& dir, const char* bytes) {
    std::ofstream(Folder(dir) / "TIPOFDAY.TXT", std::ios::binary) << bytes;
  }
  static QString Tip(TipWindow& w) {
    return w.findChild<QLabel*>(QStringLiteral("lblTipText"))->text();
  }
  static QPushButton* Button(TipWindow& w, const char* name) {
    return w.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  static void Next(TipWindow& w) { QTest::mouseClick(Button(w, "cmdNextTip"), Qt::LeftButton); }

 private slots:
  void ShowsTheTipsInOrderAndWraps() {
    QTemporaryDir dir;
    Write(dir, "satu\r\ndua\r\ntiga\r\n");
    TipWindow w(settings_, Folder(dir));
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Tip of the Day"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Tahukah Anda...."));
    QCOMPARE(Tip(w), QStringLiteral("satu"));
    Next(w);
    QCOMPARE(Tip(w), QStringLiteral("dua"));
    Next(w);
    QCOMPARE(Tip(w), QStringLiteral("tiga"));
    Next(w);
    QCOMPARE(Tip(w), QStringLiteral("satu"));
  }

  void MoreOnlyOnTheFirstTipAndLeavingItCollapses() {
    // More is enabled only on the first tip. Next collapses an expanded window and disables More,
    // and wrapping back to the first tip enables it again.
    QTemporaryDir dir;
    Write(dir, "satu\r\ndua\r\n");
    TipWindow w(settings_, Folder(dir));
    w.show();
    QPushButton* more = Button(w, "cmdMore");
    QVERIFY(more->isEnabled());
    QVERIFY(!w.expanded());
    const int collapsed = w.height();
    QTest::mouseClick(more, Qt::LeftButton);
    QVERIFY(w.expanded());
    QCOMPARE(more->text(), QStringLiteral("&Less ..."));
    QTRY_VERIFY(w.height() > collapsed);
    Next(w);
    QVERIFY(!w.expanded());
    QCOMPARE(more->text(), QStringLiteral("&More ..."));
    QVERIFY(!more->isEnabled());
    Next(w);
    QVERIFY(more->isEnabled());
  }

  void MissingFileSaysSoAndKeepsTheMessage() {
    QTemporaryDir dir;
    // After Next the message stays, and More becomes enabled and expands the window.
    TipWindow w(settings_, Folder(dir));
    w.show();
    QVERIFY(Tip(w).startsWith(QStringLiteral("That the TIPOFDAY.TXT file was not found? ")));
    QVERIFY(!Button(w, "cmdMore")->isEnabled());
    Next(w);
    QVERIFY(Tip(w).startsWith(QStringLiteral("That the TIPOFDAY.TXT file was not found? ")));
    QVERIFY(Button(w, "cmdMore")->isEnabled());
    QTest::mouseClick(Button(w, "cmdMore"), Qt::LeftButton);
    QVERIFY(w.expanded());
  }

  void EmptyFileGivesASensibleText() {
    QTemporaryDir dir;
    Write(dir, "");
    // No show() is needed, because the constructor already sets the text. With an empty file, Next
    // keeps the kTipsFileEmpty message.
    TipWindow w(settings_, Folder(dir));
    QCOMPARE(Tip(w), QString::fromStdU16String(kTipsFileEmpty));
    Next(w);
    QCOMPARE(Tip(w), QString::fromStdU16String(kTipsFileEmpty));
  }

  void AnEmptyLineIsAnEmptyTip() {
    QTemporaryDir dir;
    // The middle line is empty, so the second tip shows as an empty label.
    Write(dir, "satu\r\n\r\ntiga");
    TipWindow w(settings_, Folder(dir));
    Next(w);
    QCOMPARE(Tip(w), QString());
    Next(w);
    QCOMPARE(Tip(w), QStringLiteral("tiga"));
  }

  void MarkupIsShownAsText() {
    QTemporaryDir dir;
    Write(dir, "<b>tebal</b>");
    TipWindow w(settings_, Folder(dir));
    // PlainText makes the tags show as typed, without bold.
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblTipText"))->textFormat(), Qt::PlainText);
  }

  void TickBoxIsStoredAtOnce() {
    QTemporaryDir dir;
    // Uses its own store, so the shared one is left unchanged. The box starts checked with nothing
    // stored, and one click writes 0 under Options at once.
    MemorySettingsStore store;
    AppSettings settings(store, "darvelo");
    TipWindow w(settings, Folder(dir));
    auto* tick = w.findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
    QVERIFY(tick->isChecked());
    tick->click();
    QCOMPARE(store.Get("darvelo", "Options", "Show Tips at Startup", u""), std::u16string(u"0"));
    QVERIFY(!settings.Get(setting_keys::kShowTipsAtStartup));
  }

  void OkCloses() {
    QTemporaryDir dir;
    // Made with new and no parent. QPointer turns null when the window is deleted, which happens
    // after the close, hence QTRY.
    auto* w = new TipWindow(settings_, Folder(dir));
    QPointer<TipWindow> alive(w);
    w->show();
    QTest::mouseClick(Button(*w, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(alive.isNull());  // deleted on close
  }
};

}  // namespace darvelo

QTEST_MAIN(darvelo::TipWindowTest)
#include "tip_window_test.moc"
