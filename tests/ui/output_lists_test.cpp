/*
 * Tests the output commands that an OutputListsController adds to the main window: bookmarks and
 * their window, the memorisation file Hafalan.txt, saving to RTF, printing to PDF, copying, and
 * the windows opened for a double-clicked number. Each test opens its own Window, which holds a
 * temporary home, a memory settings store, a session, a FakeExamples store and the Answers used by
 * FakePrompts. Every file dialog, confirmation, message and modal window is answered from those
 * Answers and logged back into them. Open(merged) saves Toolbar/Gabung before the main window is
 * built.
 */
#include "ui/output_lists.h"

#include <map>

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "dictionary/cp1256.h"
#include "dictionary/dictionary_loader.h"
#include "dictionary/memory_settings_store.h"
#include "dictionary/store_builder.h"
#include "platform/fake/fake_shell_launcher.h"
#include "tests/ui/ui_test_dictionary.h"
#include "ui/bookmark_window.h"
#include "ui/main_window.h"
#include "ui/memorisation_window.h"
#include "ui/search_box.h"

namespace darvelo {
namespace {

// Rows in the CSV form that BuildTestDictionary reads: a leading 1 or 0, the gloss, the vocalised
// text and the search words. Rows marked 1 show in the verb pane and the others in the other pane.
// The last gloss carries q. 5005, the number the double-click tests look for.
std::unique_ptr<DictionaryStore> SmallDictionary() {
  return BuildTestDictionary(
      u"1,\"menulis\",\"كَتَبَ ـُـ كِتَابَةً\",\"كتب\"\r\n"
      u"0,\"buku\",\"كِتَابٌ ج كُتُبٌ\",\"كتاب كتب\"\r\n"
      u"0,\"rumah\",\"بَيْتٌ ج بُيُوتٌ\",\"بيت بيوت\"\r\n"
      u"1,\"menelan q. 5005\",\"بَلِعَ ـَـ بَلْعًا\",\"بلع\"\r\n");
}

// Knows only example 5005 and logs each number it is asked for, so a test can check which numbers
// reached the example store.
class FakeExamples : public ExampleStore {
 public:
  Result<std::optional<Example>> Find(std::int64_t number) const override {
    asked.push_back(number);
    if (number == 5005) {
      return std::optional<Example>(Example{5005, u"بَلِعَ الطِّفْلُ الدَّوَاءَ", u"Anak itu menelan obat."});
    }
    // Any other number is found with no example rather than an error.
    return std::optional<Example>();
  }
  // Mutable because Find is const.
  mutable std::vector<std::int64_t> asked;
};

// DARVELO_SHOTS names a folder where the windows are saved as pictures.
void Shot(QWidget& w) {
  const QString dir = qEnvironmentVariable("DARVELO_SHOTS");
  if (!dir.isEmpty()) {
    w.show();
    // The file is named after the object name, so a window without one would be saved as ".png".
    w.grab().save(dir + QLatin1Char('/') + w.objectName() + QStringLiteral(".png"));
  }
}

// What the prompts were asked and answered.
struct Answers {
  QString rtf_path;
  bool has_printer = false;
  // An empty path is how a test cancels the RTF or PDF file dialog.
  QString pdf_path;
  // Starts true, so clearing bookmarks goes ahead unless a test answers no.
  bool confirm = true;
  QStringList messages;
  QStringList modal;  // object names of the modal windows shown
  QString modal_text;
};

OutputPrompts FakePrompts(Answers& a) {
  OutputPrompts p;
  // Each prompt captures the Answers by reference, so a test can change an answer between commands
  // and read the log afterwards.
  p.rtf_path = [&a](QWidget*) { return a.rtf_path; };
  p.has_printer = [&a] { return a.has_printer; };
  p.pdf_path = [&a](QWidget*) { return a.pdf_path; };
  p.confirm_clear_bookmarks = [&a](QWidget*) { return a.confirm; };
  // The final bool is ignored, and each message is logged as "title: text".
  p.message = [&a](QWidget*, const QString& title, const QString& text, bool) {
    a.messages << title + QStringLiteral(": ") + text;
  };
  // Nothing is actually run modally. The dialog's name is logged, and when it has Text1, the texts
  // of Text1 and Text2 are kept joined by " | ".
  p.run_modal = [&a](QDialog& d) {
    a.modal << d.objectName();
    Shot(d);
    if (auto* t = d.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))) {
      a.modal_text = t->toPlainText() + QStringLiteral(" | ") +
                     d.findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->toPlainText();
    }
  };
  return p;
}

}  // namespace

class OutputListsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<DictionaryStore> store_ = SmallDictionary();
  LookupEngine engine_{*store_};
  FakeShellLauncher shell_;

  struct Window {
    // The session's not-found log goes to the path given. Open passes a separate temporary folder,
    // keeping the log out of home, whose files the tests count.
    Window(const LookupEngine& engine, const QString& home)
        : session(engine, NotFoundLogOf(home.toStdString())) {}
    QTemporaryDir home;
    MemorySettingsStore store;
    AppSettings settings{store, "darvelo"};
    LookupSession session;
    FakeExamples examples;
    Answers answers;
    std::unique_ptr<MainWindow> window;
    OutputListsController* lists = nullptr;

    QAction* Action(const char* name) const {
      return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    void Search(const std::u16string& text) {
      window->search_box()->SetText(text);
      QTest::keyClick(window->search_box(), Qt::Key_Return);
    }
    std::filesystem::path Home() const { return home.path().toStdString(); }
    QByteArray Hafalan() const {
      QFile f(home.filePath(QStringLiteral("Hafalan.txt")));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
  };

  // merged saves Gabung as 1 or 0 before the main window is built. Tests that select the verb and
  // other panes separately pass false. The controller is created before show, with prompts over
  // this Window's Answers.
  std::unique_ptr<Window> Open(bool merged = true) {
    QTemporaryDir probe;
    auto w = std::make_unique<Window>(engine_, probe.path());
    w->store.Save("darvelo", "Toolbar", "Gabung", merged ? u"1" : u"0");
    w->window = std::make_unique<MainWindow>(w->session, w->settings, shell_,
                                             std::filesystem::path(w->home.path().toStdString()));
    w->lists = new OutputListsController(*w->window, w->settings, w->Home(), &w->examples,
                                         FakePrompts(w->answers));
    w->window->show();
    return w;
  }

  static void SelectAll(QTextEdit* pane) {
    QTextCursor c = pane->textCursor();
    c.select(QTextCursor::Document);
    pane->setTextCursor(c);
  }

  // Selects the first `lines` lines of a pane with their line breaks.
  static void SelectLines(QTextEdit* pane, int lines) {
    QTextCursor c(pane->document());
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, lines);
    pane->setTextCursor(c);
  }

 private slots:
  // Each command is enabled by hand, so it runs even when the state would disable it. confirm is
  // false, so RemBook clears nothing. None of the commands may leave the not-available status
  // message.
  void NoCommandSaysNotAvailable() {
    auto w = Open();
    w->answers.confirm = false;
    for (const char* name : {"Bookmark", "RemBook", "BookMarkSebelum", "BookMarkSesudah",
                             "mnuSaveToFile", "mnuPrint", "mnuSimpanKeFile"}) {
      w->Action(name)->setEnabled(true);
      w->Action(name)->trigger();
      QVERIFY2(!w->window->statusBar()->currentMessage().contains(
                   QStringLiteral("Fitur ini belum tersedia")),
               name);
    }
  }

  void BookmarkCommandsFollowTheSearchBox() {
    auto w = Open();
    // At start only "Bookmark" is enabled.
    QVERIFY(w->Action("Bookmark")->isEnabled());
    for (const char* name : {"RemBook", "BookMarkSebelum", "BookMarkSesudah", "ShowBook"}) {
      QVERIFY2(!w->Action(name)->isEnabled(), name);
    }
    w->Search(u"كتب");
    w->Action("Bookmark")->trigger();
    // Bookmark is disabled while the search box holds a bookmarked word and is enabled again for a
    // new one.
    QVERIFY(!w->Action("Bookmark")->isEnabled());
    QVERIFY(w->Action("ShowBook")->isEnabled());
    w->Search(u"بيت");
    QVERIFY(w->Action("Bookmark")->isEnabled());
    w->Action("Bookmark")->trigger();
    // Next from the second wraps to the first, and looks it up.
    w->Action("BookMarkSesudah")->trigger();
    QVERIFY(w->session.last()->origin == LookupOrigin::kBookmark);
    QCOMPARE(w->session.last()->query, std::u16string(u"بيت"));
    w->Action("BookMarkSesudah")->trigger();
    QCOMPARE(w->session.last()->query, std::u16string(u"كتب"));
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"كتب"));
    // Cancel keeps every bookmark; OK clears them.
    w->answers.confirm = false;
    w->Action("RemBook")->trigger();
    QCOMPARE(w->lists->bookmarks().entries().size(), std::size_t{2});
    w->answers.confirm = true;
    w->Action("RemBook")->trigger();
    QVERIFY(w->lists->bookmarks().empty());
    QVERIFY(w->Action("Bookmark")->isEnabled());
    QVERIFY(!w->Action("ShowBook")->isEnabled());
  }

  // OK on row 1 looks up that bookmark and makes it the current place, so BookMarkSesudah goes on
  // to row 2. The window's closing is checked with QTRY because it may go away after the click
  // returns. Its position is stored under kBookmarkLeft and gives x 200 again on the next opening.
  void BookmarkWindowChoosesAndRemembersItsPlace() {
    auto w = Open();
    for (const char16_t* q : {u"كتب", u"بيت", u"بلع"}) {
      w->Search(q);
      w->Action("Bookmark")->trigger();
    }
    w->Action("ShowBook")->trigger();
    BookmarkWindow* bw = w->lists->bookmark_window();
    QVERIFY(bw != nullptr);
    QCOMPARE(bw->list()->count(), 3);
    // OK stays disabled until a row is chosen.
    QVERIFY(!bw->ok_button()->isEnabled());
    bw->list()->setCurrentRow(1);
    QVERIFY(bw->ok_button()->isEnabled());
    bw->move(200, 150);
    Shot(*bw);
    QTest::mouseClick(bw->ok_button(), Qt::LeftButton);
    QCOMPARE(w->session.last()->query, std::u16string(u"بيت"));
    QTRY_VERIFY(w->lists->bookmark_window() == nullptr);
    // The next bookmark after the chosen one.
    w->Action("BookMarkSesudah")->trigger();
    QCOMPARE(w->session.last()->query, std::u16string(u"بلع"));
    // The place is stored in twips and used again.
    const Twips left = w->settings.Get(setting_keys::kBookmarkLeft);
    QVERIFY(left.has_value());
    w->Action("ShowBook")->trigger();
    QCOMPARE(w->lists->bookmark_window()->pos().x(), 200);
    QTest::mouseClick(w->lists->bookmark_window()->cancel_button(), Qt::LeftButton);
  }

  // Open(false) keeps the panes apart so the verb pane and the other pane can be selected
  // separately. Each add appends the selected lines as gloss, two spaces, "=", two spaces, text
  // and CRLF, encoded in CP1256.
  void MemorisationAppendsTheSelections() {
    auto w = Open(false);
    // Nothing selected: the message, and no file.
    w->Action("mnuSimpanKeFile")->trigger();
    QCOMPARE(w->answers.messages.size(), 1);
    QVERIFY(w->answers.messages[0].contains(QStringLiteral("belum dipilih")));
    QCOMPARE(w->Hafalan(), QByteArray("<none>"));
    // The memorisation window of a list not yet written is empty.
    w->Action("mnuHapalan")->trigger();
    QVERIFY(w->lists->memorisation_window()->text()->toPlainText().isEmpty());
    w->lists->memorisation_window()->close();

    w->Search(u"كتب");
    QTextEdit* fiil = w->window->panes()->fiil();
    QTextEdit* isim = w->window->panes()->isim();
    SelectAll(fiil);
    SelectLines(isim, 1);
    w->Action("mnuSimpanKeFile")->trigger();
    const QByteArray want = QByteArray::fromStdString(
        EncodeCp1256(u"menulis  =  كَتَبَ ـُـ كِتَابَةً\r\nbuku  =  كِتَابٌ ج كُتُبٌ\r\n"));
    QCOMPARE(w->Hafalan(), want);
    // A second add keeps the first.
    fiil->setTextCursor(QTextCursor(fiil->document()));
    w->Action("mnuSimpanKeFile")->trigger();
    QCOMPARE(w->Hafalan(), want + want.mid(want.indexOf("buku")));
    w->Action("mnuHapalan")->trigger();
    QVERIFY(w->lists->memorisation_window()->text()->toPlainText().contains(
        QString::fromUtf16(u"كِتَابٌ ج كُتُبٌ")));
    Shot(*w->lists->memorisation_window());
  }

  void MemorisationThatCannotBeWrittenSaysSo() {
    auto w = Open(false);
    // A folder with the file's name makes Hafalan.txt impossible to open for writing, and the one
    // message must name the file.
    QDir(w->home.path()).mkdir(QStringLiteral("Hafalan.txt"));
    w->Search(u"كتب");
    SelectAll(w->window->panes()->fiil());
    w->Action("mnuSimpanKeFile")->trigger();
    QCOMPARE(w->answers.messages.size(), 1);
    QVERIFY2(w->answers.messages[0].contains(QStringLiteral("Hafalan.txt")),
             qPrintable(w->answers.messages[0]));
  }

  void SaveWritesRtfOrSaysWhyNot() {
    auto w = Open();
    w->Search(u"كتب");
    // Cancelled: nothing.
    w->answers.rtf_path.clear();
    w->Action("mnuSaveToFile")->trigger();
    QVERIFY(w->answers.messages.isEmpty());
    QCOMPARE(QDir(w->home.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files).size(), 0);
    // A folder that does not exist: the message names the file.
    w->answers.rtf_path = w->home.filePath(QStringLiteral("nope/hasil.rtf"));
    w->Action("mnuSaveToFile")->trigger();
    QCOMPARE(w->answers.messages.size(), 1);
    QVERIFY(w->answers.messages[0].contains(w->answers.rtf_path));
    // Saved, with no extension added.
    w->answers.rtf_path = w->home.filePath(QStringLiteral("hasil"));
    w->Action("mnuSaveToFile")->trigger();
    QFile saved(w->answers.rtf_path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray rtf = saved.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("menulis"));
    QVERIFY(rtf.contains("buku"));  // merged: the non-verbs are in the verb pane
  }

  // has_printer stays false, so printing asks for a PDF path. The entry list must hold cetak.pdf
  // alone, so no other file starting with that name is left beside it.
  void PrintGoesToPdfWithoutAPrinter() {
    auto w = Open();
    w->Search(u"كتب");
    w->answers.pdf_path = w->home.filePath(QStringLiteral("cetak.pdf"));
    w->Action("mnuPrint")->trigger();
    QVERIFY2(w->answers.messages.isEmpty(), qPrintable(w->answers.messages.join('\n')));
    QFile pdf(w->answers.pdf_path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));
    QCOMPARE(QDir(w->home.path()).entryList({QStringLiteral("cetak.pdf*")}, QDir::Files),
             QStringList{QStringLiteral("cetak.pdf")});
    // Into a folder that does not exist: said, and nothing left behind.
    w->answers.pdf_path = w->home.filePath(QStringLiteral("nope/cetak.pdf"));
    w->Action("mnuPrint")->trigger();
    QCOMPARE(w->answers.messages.size(), 1);
    QVERIFY2(w->answers.messages[0].contains(w->answers.pdf_path),
             qPrintable(w->answers.messages[0]));
    // Cancelled: nothing.
    w->answers.pdf_path.clear();
    w->Action("mnuPrint")->trigger();
    // Cancel adds no message to the one already logged.
    QCOMPARE(w->answers.messages.size(), 1);
  }

  // 5000 never reaches the example store and opens frmGambar. 5005 is found and opens frmSyahid
  // with both texts. 5999 is asked for, found empty, and opens nothing, which the modal count and
  // the asked log both confirm.
  void DoubleClickedNumbers() {
    auto w = Open(false);
    w->lists->ShowNumber(5000);
    QCOMPARE(w->answers.modal, QStringList{QStringLiteral("frmGambar")});
    w->lists->ShowNumber(5005);
    QCOMPARE(w->answers.modal.last(), QStringLiteral("frmSyahid"));
    QCOMPARE(w->answers.modal_text,
             QString::fromUtf16(u"بَلِعَ الطِّفْلُ الدَّوَاءَ | Anak itu menelan obat."));
    w->lists->ShowNumber(5999);
    QCOMPARE(w->answers.modal.size(), 2);
    QCOMPARE(w->examples.asked, (std::vector<std::int64_t>{5005, 5999}));
  }

  // A double click on the number of a meaning opens its example.
  void DoubleClickOnTheReference() {
    auto w = Open(false);
    w->window->resize(900, 700);
    w->Search(u"بلع");
    QTextEdit* fiil = w->window->panes()->fiil();
    const int at = fiil->toPlainText().indexOf(QStringLiteral("5005"));
    QVERIFY(at >= 0);
    QTextCursor c(fiil->document());
    // The position lands inside the number 5005, one character after its first digit.
    c.setPosition(at + 1);
    const QPoint p = fiil->cursorRect(c).center();
    // A real double click ends with a release, which QTest's double click leaves out.
    QTest::mouseDClick(fiil->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(fiil->viewport(), Qt::LeftButton, {}, p);
    QTRY_COMPARE(w->answers.modal, QStringList{QStringLiteral("frmSyahid")});
    // The double-clicked number is also put into the search box.
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"5005"));
  }

  // Both panes have everything selected, but copy takes only the verb pane. It puts plain text on
  // the clipboard with no HTML. mnuSalin is enabled by hand so that the trigger runs.
  void CopyTakesTheVerbPaneAsPlainText() {
    auto w = Open(false);
    w->Search(u"كتب");
    SelectAll(w->window->panes()->fiil());
    SelectAll(w->window->panes()->isim());
    w->Action("mnuSalin")->setEnabled(true);
    w->Action("mnuSalin")->trigger();
    QClipboard* clip = QGuiApplication::clipboard();
    QVERIFY(clip->text().startsWith(QStringLiteral("menulis")));
    QVERIFY(!clip->text().contains(QStringLiteral("buku")));
    QVERIFY(clip->mimeData() && !clip->mimeData()->hasHtml());
  }
};

}  // namespace darvelo

// Builds main around this test class, and the moc include supplies its Q_OBJECT code.
QTEST_MAIN(darvelo::OutputListsTest)
#include "output_lists_test.moc"
