/*
 * Qt tests of the main window over a five-row dictionary built in memory. They cover lookups
 * filling the verb and non-verb panes, the view mode chosen, merged view, history, typed-key
 * mapping, pane clicks and menus, and settings that survive a restart. They also cover the
 * not-found log, the start-up load step, the hand-over to a running instance, and the readings
 * list. Open builds a Window bundle whose settings and session outlive the MainWindow built on
 * them. Search types into the search box and presses Return, which is the path most lookups here
 * take.
 */
#include "ui/main_window.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "dictionary/cp1256.h"
#include "dictionary/dictionary_loader.h"
#include "dictionary/memory_settings_store.h"
#include "dictionary/store_builder.h"
#include "platform/fake/fake_shell_launcher.h"
#include "platform/qt/qt_platform.h"
#include "ui/load_step.h"
#include "ui/search_box.h"

namespace darvelo {
namespace {

// Encodes test text with EncodeCp1256, the form the store builder reads and the not-found log is
// compared in.
std::string Bytes(const char16_t* text) {
  return EncodeCp1256(text);
}

// A small dictionary: two verbs and two non-verbs of one root.
std::unique_ptr<DictionaryStore> SmallDictionary() {
  // Each row holds a flag (1 puts the meaning in the verb pane, 0 in the non-verb pane), the
  // meaning, the vowelled Arabic, and space-separated search keys. Static, so the bytes are built
  // once.
  static const std::string rows = Bytes(
      u"1,\"menulis\",\"كَتَبَ ـُـ كِتَابَةً\",\"كتب\"\r\n"
      u"1,\"saling menulis surat\",\"كَاتَبَ مُكَاتَبَةً\",\"كاتب\"\r\n"
      u"0,\"buku\",\"كِتَابٌ ج كُتُبٌ\",\"كتاب كتب\"\r\n"
      u"0,\"penulis\",\"كَاتِبٌ ج كُتَّابٌ\",\"كاتب\"\r\n"
      u"0,\"rumah\",\"بَيْتٌ ج بُيُوتٌ\",\"بيت بيوت\"\r\n");
  // One line holding the Arabic comma; ChangeHandlingStripsTheStripList expects that character to
  // be removed from the box.
  static const std::string dict = Bytes(u"\u060C\r\n");
  // Puts each letter of the alphabet string on its own CRLF line, encoded once through an
  // immediately run lambda.
  static const std::string abjad = [] {
    std::u16string a;
    for (const char16_t c : std::u16string_view(u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي")) {
      a.push_back(c);
      a += u"\r\n";
    }
    return EncodeCp1256(a);
  }();
  StoreSources sources;
  sources.dictionary_text = rows;
  sources.dict = dict;
  sources.abjad = abjad;
  // value() takes for granted that the build succeeded; only the store is kept.
  return std::move(BuildDictionaryStore(sources).value().store);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // store_ must be declared before engine_, which is built from *store_.
  std::unique_ptr<DictionaryStore> store_ = SmallDictionary();
  LookupEngine engine_{*store_};
  QTemporaryDir home_;
  FakeShellLauncher shell_;

  // Members are destroyed in reverse order, so the window goes first, before the session and
  // settings it was built on.
  struct Window {
    Window(const LookupEngine& engine, const QTemporaryDir& home)
        : session(engine, NotFoundLogOf(home.path().toStdString())) {}
    MemorySettingsStore store;
    AppSettings settings{store, "darvelo"};
    LookupSession session;
    std::unique_ptr<MainWindow> window;
  };

  std::unique_ptr<Window> Open(bool merged = false) {
    auto w = std::make_unique<Window>(engine_, home_);
    // Saved before the MainWindow is built, because the window reads the merge setting when it is
    // constructed.
    w->store.Save("darvelo", "Toolbar", "Gabung", merged ? u"1" : u"0");
    w->window = std::make_unique<MainWindow>(w->session, w->settings, shell_,
                                             std::filesystem::path(home_.path().toStdString()));
    w->window->show();
    return w;
  }

  static void Search(MainWindow& w, const std::u16string& text) {
    w.search_box()->SetText(text);
    // Return performs the lookup and records it in the history.
    QTest::keyClick(w.search_box(), Qt::Key_Return);
  }

  static QString Pane(MainWindow& w, const char* name) {
    return w.findChild<QTextEdit*>(QString::fromLatin1(name))->toPlainText();
  }

 private slots:
  void StartsWithGreetingAndNoHistory() {
    auto w = Open();
    QCOMPARE(w->window->search_box()->Text(), std::u16string(kGreeting));
    QCOMPARE(w->window->windowTitle(), QStringLiteral("Darvelo v3.0"));
    QVERIFY(!w->window->findChild<QAction*>(QStringLiteral("Sebelum"))->isEnabled());
    QVERIFY(!w->window->findChild<QAction*>(QStringLiteral("Sesudah"))->isEnabled());
  }

  void LookupFillsBothPanes() {
    auto w = Open();
    Search(*w->window, u"كَاتِب");
    QVERIFY(Pane(*w->window, "txtterjemah_Fiil").contains(QStringLiteral("saling menulis surat")));
    QVERIFY(Pane(*w->window, "txtTerjemah_Isim").contains(QStringLiteral("penulis")));
    QCOMPARE(w->window->StatusText(),
             QStringLiteral("2 mufrodat: 1 Fiil, 1 Ghair Fiil (Isim atau Haraf)."));
    // View 0 shows both panes; the data rows below use 1 for the verb pane alone and 2 for the
    // non-verb pane alone.
    QCOMPARE(w->window->view_mode(), 0);
    // After Enter the box shows the query without its vowel marks.
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"كاتب"));
  }

  void ViewFollowsWhatWasFound_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("view");
    // كتب is a key of a verb row and of the non-verb row "buku", so both panes are filled.
    QTest::newRow("both") << QString::fromUtf8("كتب") << 0;
    QTest::newRow("nonverbs-only, article hint") << QString::fromUtf8("البيت") << 2;
    QTest::newRow("nonverbs-only") << QString::fromUtf8("بيوت") << 2;
    // Nothing found leaves the view at 0.
    QTest::newRow("nothing") << QString::fromUtf8("فلفل") << 0;
    QTest::newRow("verbs-only, ya hint") << QString::fromUtf8("يكاتب") << 1;
  }

  void ViewFollowsWhatWasFound() {
    QFETCH(QString, query);
    QFETCH(int, view);
    auto w = Open();
    Search(*w->window, query.toStdU16String());
    QCOMPARE(w->window->view_mode(), view);
  }

  void MergedViewPutsEverythingInTheVerbPane() {
    auto w = Open(true);
    QVERIFY(w->window->merged_view());
    Search(*w->window, u"كاتب");
    const QString fiil = Pane(*w->window, "txtterjemah_Fiil");
    QVERIFY(fiil.contains(QStringLiteral("saling menulis surat")));
    QVERIFY(fiil.contains(QStringLiteral("penulis")));
    QVERIFY(Pane(*w->window, "txtTerjemah_Isim").isEmpty());
    // Merged results all go to the verb pane, shown alone as view 1, and the Fiil action is
    // disabled.
    QCOMPARE(w->window->view_mode(), 1);
    QVERIFY(!w->window->findChild<QAction*>(QStringLiteral("Fiil"))->isEnabled());
  }

  void MergeFromTheViewMenuDoesNotLookUpAgain() {
    auto w = Open(true);
    Search(*w->window, u"كاتب");
    const QString status = w->window->StatusText();
    auto* merge = w->window->findChild<QAction*>(QStringLiteral("mnuGabungkan"));
    QVERIFY(merge->isChecked());
    // The menu action only flips the merge: the status text is unchanged and the verb pane keeps
    // the merged results.
    merge->trigger();
    QVERIFY(!merge->isChecked());
    QVERIFY(!w->window->merged_view());
    QVERIFY(!w->window->findChild<QAction*>(QStringLiteral("Gabung"))->isChecked());
    QCOMPARE(w->window->view_mode(), 1);  // the verb pane alone until the next lookup
    QVERIFY(Pane(*w->window, "txtterjemah_Fiil").contains(QStringLiteral("penulis")));
    QCOMPARE(w->window->StatusText(), status);
    // The toolbar button merges and looks the query up again at once.
    w->window->findChild<QAction*>(QStringLiteral("Gabung"))->trigger();
    QVERIFY(w->window->merged_view());
    QVERIFY(merge->isChecked());
  }

  void QuickModeUsesFixedFonts() {
    auto w = Open();
    w->window->findChild<QAction*>(QStringLiteral("mnuPencarianCepat"))->trigger();
    Search(*w->window, u"بيت");
    QTextEdit* isim = w->window->findChild<QTextEdit*>(QStringLiteral("txtTerjemah_Isim"));
    const QTextCharFormat first = isim->document()->firstBlock().begin().fragment().charFormat();
    QVERIFY(first.fontFamilies().toStringList().contains(QStringLiteral("Arial")));
  }

  void ChangeHandlingStripsTheStripList() {
    auto w = Open();
    w->window->search_box()->SetText(u"كتاب\u060Cبيت\u060C");
    // Setting the text alone, without Enter, removes each Arabic comma: "كتاب،بيت،" becomes
    // "كتاببيت".
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"كتاببيت"));
  }

  void LatinKeysTypeArabic() {
    auto w = Open();
    QLineEdit* edit = w->window->search_box()->lineEdit();
    edit->clear();
    // Real keys arrive at the combo box, which has the focus.
    QTest::keyClicks(w->window->search_box(), QStringLiteral("fdj"));
    // The Latin keys f, d, j arrive as the Arabic letters of بيت.
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"بيت"));
    w->window->findChild<QAction*>(QStringLiteral("Back"))->trigger();  // Left-to-Right
    edit->clear();
    // After the Back action the same kind of typing stays Latin.
    QTest::keyClicks(w->window->search_box(), QStringLiteral("rumah"));
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"rumah"));
  }

  void HistoryBackAndForward() {
    auto w = Open();
    Search(*w->window, u"كتب");
    Search(*w->window, u"بيت");
    Search(*w->window, u"كاتب");
    auto* back = w->window->findChild<QAction*>(QStringLiteral("Sebelum"));
    auto* forward = w->window->findChild<QAction*>(QStringLiteral("Sesudah"));
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());
    QCOMPARE(w->window->history().entries().size(), std::size_t{3});
    // The position is the index of the current entry, the last of three.
    QCOMPARE(w->window->history().position(), std::size_t{2});
    back->trigger();
    QCOMPARE(w->window->history().position(), std::size_t{1});
    // Going back shows the earlier query and looks it up again, filling the panes.
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"بيت"));
    QVERIFY(Pane(*w->window, "txtTerjemah_Isim").contains(QStringLiteral("rumah")));
    QVERIFY(forward->isEnabled());
    back->trigger();
    QVERIFY(!back->isEnabled());
    Search(*w->window, u"كتاب");  // Enter records again, after the position
    // The new entry goes in after position 0 and the later entries are kept: كتب, كتاب, بيت, كاتب.
    // The combo box lists all 4.
    QCOMPARE(w->window->history().entries().size(), std::size_t{4});
    QCOMPARE(w->window->history().entries()[1], std::u16string(u"كتاب"));
    QCOMPARE(w->window->search_box()->count(), 4);
  }

  void IndonesianPatternSearch() {
    auto w = Open();
    // The asterisks match within the Indonesian meanings, so both verb rows match and no non-verb
    // row does.
    Search(*w->window, u"*menulis*");
    QCOMPARE(w->window->StatusText(),
             QStringLiteral("2 mufrodat: 2 Fiil, 0 Ghair Fiil (Isim atau Haraf)."));
  }

  void PaneTextIsFormatted() {
    auto w = Open();
    Search(*w->window, u"كتاب");
    QTextEdit* isim = w->window->findChild<QTextEdit*>(QStringLiteral("txtTerjemah_Isim"));
    const QTextBlock block = isim->document()->firstBlock();
    QVERIFY(block.text().startsWith(QStringLiteral("buku")));
    // The masked alignment must be exactly right-aligned, and at least one fragment of the first
    // block uses the Arabic font.
    QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    bool arabic_font = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      arabic_font = arabic_font ||
                    f.fontFamilies().toStringList().contains(QStringLiteral("Traditional Arabic"));
    }
    QVERIFY(arabic_font);
  }

  void GeometryAndMergeSurviveARestart() {
    auto w = Open();
    w->window->resize(700, 520);
    w->window->findChild<QAction*>(QStringLiteral("Gabung"))->trigger();  // merge on
    w->window->close();
    // Closing stores the merge flag and the geometry.
    QCOMPARE(w->store.Get("darvelo", "Toolbar", "Gabung", u""), std::u16string(u"1"));
    QVERIFY(!w->store.Get("frmMain", "Width", "Width", u"").empty());
    // A second window over the same settings must restore the size and the merged view; its
    // session needs no log because nothing is searched.
    LookupSession session(engine_, nullptr);
    MainWindow again(session, w->settings, shell_,
                     std::filesystem::path(home_.path().toStdString()));
    QCOMPARE(again.size(), QSize(700, 520));
    QVERIFY(again.merged_view());
  }

  void NotFoundWordsAreLogged() {
    auto w = Open();
    Search(*w->window, u"فلفل");
    QFile log(home_.filePath(QStringLiteral("kosakata belum terdata.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // endsWith, because the temporary folder is shared by all tests and earlier lookups may
    // already have written to the log.
    QVERIFY(log.readAll().endsWith(QByteArray::fromStdString(Bytes(u"فلفل\r\n"))));
  }

  // A link planted under the log's name: nothing is written through it,
  // and the status bar says why, once.
  void NotFoundLogThroughALinkIsRefusedAndSaidOnce() {
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("elsewhere.txt"));
    const QString log = home_.filePath(QStringLiteral("kosakata belum terdata.txt"));
    // The link is placed at the log's name, pointing at a file that does not yet exist in another
    // folder.
    QFile::remove(log);
    QVERIFY(QFile::link(target, log));
    auto w = Open();
    Search(*w->window, u"فلفل");
    // The target still does not exist, so nothing was written through the link.
    QVERIFY(!QFile::exists(target));
    QCOMPARE(w->window->statusBar()->currentMessage(),
             QStringLiteral("Catatan kosakata belum terdata tidak dapat ditulis: kosakata belum "
                            "terdata.txt: cannot open for appending: is a symbolic link"));
    w->window->statusBar()->clearMessage();
    Search(*w->window, u"فلفل");
    // After the message is cleared, a second failing lookup does not show it again.
    QVERIFY(w->window->statusBar()->currentMessage().isEmpty());
    // Removed so that later tests write a plain log file.
    QFile::remove(log);
  }

  void HostileInputStaysResponsive() {
    auto w = Open();
    // A query of 100000 letters must return a normal zero-result status.
    Search(*w->window, std::u16string(100000, u'ك'));
    QCOMPARE(w->window->StatusText(),
             QStringLiteral("0 mufrodat: 0 Fiil, 0 Ghair Fiil (Isim atau Haraf)."));
    // A query of vowel marks alone leaves the verb pane empty.
    Search(*w->window, u"\u064E\u064F\u0651");
    QVERIFY(Pane(*w->window, "txtterjemah_Fiil").isEmpty());
  }

  void F1OpensTheFocusedPanesTopic() {
    auto w = Open();
    // shell_ is shared by all tests, so earlier addresses are cleared before counting.
    shell_.opened.clear();
    QTextEdit* fiil = w->window->findChild<QTextEdit*>(QStringLiteral("txtterjemah_Fiil"));
    // The window must be active before a pane can take focus; QTRY waits until it has.
    QApplication::setActiveWindow(w->window.get());
    fiil->setFocus();
    QTRY_VERIFY(fiil->hasFocus());
    QTest::keyClick(fiil, Qt::Key_F1);
    QCOMPARE(shell_.opened.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(shell_.opened[0]).endsWith(QStringLiteral("index.html")) ||
            QString::fromStdString(shell_.opened[0]).endsWith(QStringLiteral("topic-90.html")));
  }

  // The point of the word `word` in a pane, in viewport coordinates.
  static QPoint WordPoint(QTextEdit* pane, const QString& word) {
    // If the word is missing, at is -1 and the point falls at the text's start.
    const int at = pane->toPlainText().indexOf(word);
    QTextCursor cursor(pane->document());
    // One character in, so the point lies inside the word rather than on the boundary before it.
    cursor.setPosition(at + 1);
    return pane->cursorRect(cursor).center();
  }

  void DoubleClickLooksTheWordUp() {
    auto w = Open();
    // Large enough for the word to be drawn inside the viewport.
    w->window->resize(900, 700);
    Search(*w->window, u"كاتب");
    QTextEdit* isim = w->window->findChild<QTextEdit*>(QStringLiteral("txtTerjemah_Isim"));
    const QPoint at = WordPoint(isim, QStringLiteral("penulis"));
    // A real double click ends with a release, which QTest's double click leaves out.
    QTest::mouseDClick(isim->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(isim->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(w->window->search_box()->Text(), std::u16string(u"penulis"));
    // QTRY waits in case the lookup runs after the click events are handled.
    QTRY_VERIFY(w->window->StatusText().startsWith(QStringLiteral("1 mufrodat")));
    // A double click is a typed lookup: recorded in the history.
    QCOMPARE(w->window->history().entries().back(), std::u16string(u"penulis"));
  }

  void RightClickOffersWildcardSearches() {
    auto w = Open();
    w->window->resize(900, 700);
    Search(*w->window, u"كاتب");
    QTextEdit* isim = w->window->findChild<QTextEdit*>(QStringLiteral("txtTerjemah_Isim"));
    QTextCursor cursor(isim->document());
    const int at = isim->toPlainText().indexOf(QStringLiteral("penulis"));
    cursor.setPosition(at);
    // Selects the 7 characters of "penulis", from which the context menu builds its search items.
    cursor.setPosition(at + 7, QTextCursor::KeepAnchor);
    isim->setTextCursor(cursor);
    QTest::mouseClick(isim->viewport(), Qt::RightButton, Qt::NoModifier,
                      WordPoint(isim, QStringLiteral("penulis")));
    auto* item = w->window->findChild<QAction*>(QStringLiteral("mnuKosakata11"));
    QTRY_VERIFY(item->isVisible());
    QCOMPARE(item->text(), QStringLiteral("*penulis*"));
    QCOMPARE(w->window->findChild<QAction*>(QStringLiteral("mnuKosakata8"))->text(),
             QStringLiteral("penulis"));
    item->trigger();
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"*penulis*"));
    // View 2 shows the non-verb pane alone.
    QCOMPARE(w->window->view_mode(), 2);  // the click was in the non-verb pane
  }

  void CtrlLReturnsToTheSearchBox() {
    auto w = Open();
    QApplication::setActiveWindow(w->window.get());
    QTextEdit* fiil = w->window->findChild<QTextEdit*>(QStringLiteral("txtterjemah_Fiil"));
    fiil->setFocus();
    QTRY_VERIFY(fiil->hasFocus());
    // Ctrl+L pressed in a pane moves focus back to the search box.
    QTest::keyClick(fiil, Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(w->window->search_box()->hasFocus());
  }

  void SplitterStopsAtItsMargin() {
    auto w = Open();
    w->window->resize(900, 700);
    Search(*w->window, u"كاتب");  // both panes shown
    QWidget* splitter = w->window->findChild<QWidget*>(QStringLiteral("imgSplitter"));
    QTRY_VERIFY(splitter->isVisible());
    QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
    // A hand-built move event carries the held left button and drags 2000 pixels above the window.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, -2000),
                     splitter->mapToGlobal(QPointF(10, -2000)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(splitter, &move);
    QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, -2000));
    // The drag is stopped at 2500 twips instead of following the pointer.
    QCOMPARE(w->window->panes()->SplitterTwips(), 2500);
  }

  // A window made very small pushes the splitter to its edge; that position
  // is not stored, a normal one is.
  void ASplitterLeavingAPaneUnderTwoLinesIsNotSaved() {
    auto w = Open();
    w->window->resize(900, 700);
    Search(*w->window, u"كاتب");  // both panes shown
    QTRY_VERIFY(w->window->findChild<QWidget*>(QStringLiteral("imgSplitter"))->isVisible());
    // 4000 twips leaves both panes room, so closing stores it.
    w->window->panes()->SetSplitterTwips(4000);
    w->window->close();
    const std::u16string normal = w->store.Get("frmMain", "Splitter", "Splitter", u"");
    QCOMPARE(normal, std::u16string(u"4000"));

    w->window->show();
    // At 170 pixels high the splitter cannot leave two lines, and closing keeps the earlier value.
    w->window->resize(900, 170);  // the panes have almost no room
    QTRY_COMPARE(w->window->height(), 170);
    QVERIFY(!w->window->panes()->SplitterLeavesTwoLines());
    w->window->close();
    QCOMPARE(w->store.Get("frmMain", "Splitter", "Splitter", u""), normal);
  }

  void GarbageSettingsGiveDefaults() {
    Window w(engine_, home_);
    for (const char* key : {"Width", "Height", "Top", "Left", "Splitter"}) {
      // Each geometry key is saved as text that is not a number.
      w.store.Save("frmMain", key, key, u"abc");
    }
    w.store.Save("darvelo", "HurufArab", "UkuranHurufArab", u"-5");
    w.store.Save("darvelo", "HurufArab", "JenisHurufArab", u"");
    w.store.Save("darvelo", "Latar", "WarnaLatar", u"&HZZZ");
    w.store.Save("darvelo", "Toolbar", "Gabung", u"maybe");
    MainWindow window(w.session, w.settings, shell_,
                      std::filesystem::path(home_.path().toStdString()));
    window.show();
    Search(window, u"كتاب");
    QVERIFY(window.StatusText().startsWith(QStringLiteral("1 mufrodat")));
    QVERIFY(window.width() > 100 && window.height() > 100);
    // Apart from the merge flag, only a working lookup and a usable size are checked.
    QVERIFY(window.merged_view());  // "maybe" reads as the default, merged
  }

  void LoadStepBuildsTheCacheThenLoadsIt() {
    QTemporaryDir home;
    // Copies the four source files from the test data into a fresh folder, so the index is built
    // there.
    for (const char* name : {"syad.txt", "Dict.txt", "Abjad.txt", "dictionary.txt"}) {
      QVERIFY(QFile::copy(QStringLiteral(DARVELO_TESTDATA_DIR "/folder/") + QLatin1String(name),
                          home.filePath(QLatin1String(name))));
    }
    QFile text(home.filePath(QStringLiteral("dictionary.txt")));
    QVERIFY(text.open(QIODevice::ReadOnly));
    const std::string embedded = text.readAll().toStdString();
    MemorySettingsStore settings;
    int reindexing = 0;
    const auto on_reindex = [&reindexing] { ++reindexing; };

    LoadStepResult first = RunLoadStep(std::filesystem::path(home.path().toStdString()), embedded,
                                       "", settings, on_reindex);
    QVERIFY(first.error.empty());
    QVERIFY(first.index_built);
    QVERIFY(first.store == nullptr);  // this start ends with the message
    QCOMPARE(reindexing, 1);
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("Inex.txt"))));

    LoadStepResult second = RunLoadStep(std::filesystem::path(home.path().toStdString()), embedded,
                                        "", settings, on_reindex);
    QVERIFY(second.error.empty());
    QVERIFY(!second.index_built);
    // The second run loads the cached index without reindexing; the store has 3 entries.
    QCOMPARE(second.store->entry_count(), std::size_t{3});
    QCOMPARE(reindexing, 1);

    QVERIFY(QFile::remove(home.filePath(QStringLiteral("syad.txt"))));
    LoadStepResult missing =
        RunLoadStep(std::filesystem::path(home.path().toStdString()), embedded, "", settings, {});
    QCOMPARE(QString::fromStdString(missing.error),
             QStringLiteral("syad.txt: cannot open: No such file or directory"));
    LoadStepResult bad_file = RunLoadStep(std::filesystem::path(home.path().toStdString()),
                                          embedded, "/nonexistent/dict.txt", settings, {});
    QVERIFY(
        QString::fromStdString(bad_file.error).startsWith(QStringLiteral("dict.txt: cannot open")));
  }

  void SecondInstanceHandsOver() {
    // A runtime folder of this test alone: a dictionary the user runs
    // meanwhile would otherwise take the hand-over.
    QTemporaryDir runtime;
    // A runtime folder readable only by its owner.
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray old_runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // Restores the variable on every exit; isNull tells an unset variable from an empty one.
    const auto restore = qScopeGuard([&old_runtime] {
      if (old_runtime.isNull()) {
        qunsetenv("XDG_RUNTIME_DIR");
      } else {
        qputenv("XDG_RUNTIME_DIR", old_runtime);
      }
    });
    const auto first = MakeLocalSocketInstance();
    int activated = 0;
    first->Listen([&activated] { ++activated; });
    const auto second = MakeLocalSocketInstance();
    // The second instance finds the first; the first's callback runs once, when its event loop
    // delivers the message.
    QVERIFY(second->ActivateRunning());
    QTRY_COMPARE(activated, 1);
  }

  // Leaving the box while it holds a history entry other than the current
  // one is no choice from the list: nothing is looked up again.
  void LosingFocusDoesNotLookUpAgain() {
    auto w = Open();
    Search(*w->window, u"كتاب");
    Search(*w->window, u"كاتب");
    // After this action the view is 1.
    w->window->findChild<QAction*>(QStringLiteral("Isim"))->trigger();
    QCOMPARE(w->window->view_mode(), 1);
    QSignalSpy chosen(w->window->search_box(), &SearchBox::ListChosen);
    w->window->search_box()->SetText(u"كتاب");
    // Setting an older history entry and ending the edit emits no ListChosen, leaves the view
    // alone and adds no history entry.
    emit w->window->search_box()->lineEdit()->editingFinished();
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(w->window->view_mode(), 1);
    QCOMPARE(w->window->history().entries().size(), std::size_t{2});
  }

  // After every lookup and view change a pane starts at its first line.
  void PanesStartAtTheirFirstLine() {
    auto w = Open();
    // Small enough for "*" to overflow both panes, so they have a scroll range.
    w->window->resize(500, 300);
    Search(*w->window, u"*");
    QTextEdit* fiil = w->window->findChild<QTextEdit*>(QStringLiteral("txtterjemah_Fiil"));
    QTextEdit* isim = w->window->findChild<QTextEdit*>(QStringLiteral("txtTerjemah_Isim"));
    for (QTextEdit* pane : {fiil, isim}) {
      pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
    }
    Search(*w->window, u"*i*");
    QTRY_COMPARE(fiil->verticalScrollBar()->value(), 0);
    QTRY_COMPARE(isim->verticalScrollBar()->value(), 0);
    // A view change also resets the scroll position.
    w->window->findChild<QAction*>(QStringLiteral("FiilDanIsim"))->trigger();
    QTRY_COMPARE(fiil->verticalScrollBar()->value(), 0);
  }

  // A window stored where no screen is, or larger than any, opens whole on
  // the primary screen.
  void StoredGeometryIsKeptOnScreen_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("width");
    QTest::newRow("monitor gone") << QStringLiteral("30000") << QStringLiteral("9000");
    QTest::newRow("far left") << QStringLiteral("-900000") << QStringLiteral("9000");
    QTest::newRow("huge") << QStringLiteral("0") << QStringLiteral("1000000");
  }
  void StoredGeometryIsKeptOnScreen() {
    QFETCH(QString, left);
    QFETCH(QString, width);
    Window w(engine_, home_);
    w.store.Save("frmMain", "Left", "Left", left.toStdU16String());
    w.store.Save("frmMain", "Top", "Top", u"0");
    w.store.Save("frmMain", "Width", "Width", width.toStdU16String());
    // The height is given the width's value, so it is too large or off-screen as well.
    w.store.Save("frmMain", "Height", "Height", width.toStdU16String());
    MainWindow window(w.session, w.settings, shell_,
                      std::filesystem::path(home_.path().toStdString()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The whole frame must lie within the primary screen's usable area; the failure message prints
    // the geometry.
    QVERIFY2(screen.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("window %1,%2 %3x%4")
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height())));
  }

  // Did-you-mean and other readings sit in a slim list under the panes; a
  // click looks the key up.
  void ReadingsListOffersKeysAndLooksThemUp() {
    auto w = Open();
    // Analysis is enabled before the lookups so the readings list is filled.
    w->session.EnableAnalysis(true);
    auto* list = w->window->findChild<QListWidget*>(QStringLiteral("lstBacaan"));
    QVERIFY(list != nullptr);
    Search(*w->window, u"كتاب");
    // كتات is not a key, so the list offers readings; كتاب is expected first.
    Search(*w->window, u"كتات");
    QVERIFY(list->count() > 0);
    QVERIFY(list->isVisible());
    QListWidgetItem* first = list->item(0);
    QVERIFY(first->text().contains(QStringLiteral("كتاب")));
    emit list->itemClicked(first);
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"كتاب"));
    // Either pane is accepted, since the view after the click is not fixed here.
    QVERIFY(Pane(*w->window, "txtTerjemah_Isim").contains(QStringLiteral("buku")) ||
            Pane(*w->window, "txtterjemah_Fiil").contains(QStringLiteral("buku")));
  }
};

}  // namespace darvelo

// Creates the application and runs each private slot, with its _data slot where there is one.
QTEST_MAIN(darvelo::MainWindowTest)
#include "main_window_test.moc"
