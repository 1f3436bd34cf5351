/*
 * Tests RootCommand, which takes the entry under a right click in a pane, or else the first entry
 * shown, and looks up its Arabic root. The root letters, spaced, go into the search box, and the
 * status line counts the entries of that root. Also tests EntryOnLine and FirstEntryShown, which
 * map a pane line to an entry index. The dictionary is built from Windows-1256 text, with an
 * optional root table that has one line per row.
 */
#include "ui/root_command.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "dictionary/cp1256.h"
#include "dictionary/dictionary_loader.h"
#include "dictionary/memory_settings_store.h"
#include "dictionary/root_table.h"
#include "dictionary/store_builder.h"
#include "platform/fake/fake_shell_launcher.h"
#include "ui/main_window.h"
#include "ui/root_target.h"
#include "ui/search_box.h"

namespace darvelo {
namespace {

// Two roots: ك ت ب (a verb of form III listed before one of form I, and
// two nouns) and ب ي ت; a particle without a root.
std::unique_ptr<DictionaryStore> SmallDictionary(bool with_roots) {
  // Static, so the text is encoded once across every Open.
  static const std::string rows = EncodeCp1256(
      u"0,\"buku\",\"كِتَابٌ ج كُتُبٌ\",\"كتاب كتب\"\r\n"
      u"1,\"saling menulis surat\",\"كَاتَبَ مُكَاتَبَةً\",\"كاتب\"\r\n"
      u"0,\"rumah\",\"بَيْتٌ ج بُيُوتٌ\",\"بيت بيوت\"\r\n"
      u"1,\"menulis\",\"كَتَبَ ـُـ كِتَابَةً\",\"كتب\"\r\n"
      u"0,\"dan\",\"وَ\",\"و\"\r\n"
      u"0,\"penulis\",\"كَاتِبٌ ج كُتَّابٌ\",\"كاتب\"\r\n");
  // One root per dictionary row, in row order, with an empty root for the particle و.
  static const std::string roots = FormatRootTable({u"كتب", u"كتب", u"بيت", u"كتب", u"", u"كتب"});
  // The alphabet, one letter on each CR LF line.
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
  sources.abjad = abjad;
  // Without a root table, Run reports that the dictionary has none (see WithoutRootTableSaysSo).
  if (with_roots) {
    sources.roots = roots;
  }
  // value() expects the build to succeed on this fixed input.
  return std::move(BuildDictionaryStore(sources).value().store);
}

}  // namespace

class RootCommandTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  FakeShellLauncher shell_;

  struct Window {
    // store, engine and session are declared in the order they depend on one another, because each
    // is built from the one before it. The session gets no not-found log.
    explicit Window(bool with_roots)
        : store(SmallDictionary(with_roots)), engine(*store), session(engine, nullptr) {}
    std::unique_ptr<DictionaryStore> store;
    LookupEngine engine;
    MemorySettingsStore settings_store;
    AppSettings settings{settings_store, "darvelo"};
    LookupSession session;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<RootCommand> command;
  };

  std::unique_ptr<Window> Open(bool with_roots = true) {
    auto w = std::make_unique<Window>(with_roots);
    w->settings_store.Save("darvelo", "Toolbar", "Gabung", u"0");  // separate panes
    w->window = std::make_unique<MainWindow>(w->session, w->settings, shell_,
                                             std::filesystem::path(home_.path().toStdString()));
    w->command = std::make_unique<RootCommand>(*w->window);
    w->window->show();
    w->window->activateWindow();
    // Ctrl+R is sent as a key event, so the window should be active. A failure only warns.
    if (!QTest::qWaitForWindowActive(w->window.get())) {
      qWarning("the window did not become active");
    }
    return w;
  }

  static void Search(MainWindow& w, const std::u16string& text) {
    w.search_box()->SetText(text);
    QTest::keyClick(w.search_box(), Qt::Key_Return);
  }

  static QString Status(MainWindow& w) {
    return w.findChild<QLabel*>(QStringLiteral("SBStatus"))->text();
  }

 private slots:
  void ActionIsInToolsAndPaneMenuWithCtrlR() {
    auto w = Open();
    QAction* action = w->window->findChild<QAction*>(QStringLiteral("mnuKataSeakar"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Kata Sea&kar"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    for (const char* menu : {"mnuTool", "mnuFiil"}) {
      QVERIFY(w->window->findChild<QMenu*>(QString::fromLatin1(menu))->actions().contains(action));
    }
  }

  void ListsTheRootOfTheFirstEntryShown() {
    auto w = Open();
    Search(*w->window, u"كتاب");  // the noun كِتَاب, root ك ت ب
    QTest::keyClick(w->window->search_box(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"ك ت ب"));
    QCOMPARE(Status(*w->window),
             QString::fromStdU16String(
                 u"Akar ك ت ب\u200E: 4 mufrodat: 2 Fiil, 2 Ghair Fiil (Isim atau Haraf)."));
    // Form I before form III, then the nouns in source order.
    const QString verbs =
        w->window->findChild<QTextEdit*>(QStringLiteral("txtterjemah_Fiil"))->toPlainText();
    QVERIFY(verbs.startsWith(QStringLiteral("menulis")));
    QVERIFY(verbs.indexOf(QStringLiteral("saling")) > 0);
    const QString nouns =
        w->window->findChild<QTextEdit*>(QStringLiteral("txtTerjemah_Isim"))->toPlainText();
    QVERIFY2(nouns.startsWith(QStringLiteral("buku")), qPrintable(nouns));
    QVERIFY(nouns.indexOf(QStringLiteral("penulis")) > 0);
    // A lookup of the history like any other.
    QCOMPARE(w->session.history().entries().back(), std::u16string(u"ك ت ب"));
  }

  void TypedRootIsARootLookup() {
    auto w = Open();
    // A root typed with hyphens between its letters is a root lookup too. بيت has only one entry,
    // rumah.
    Search(*w->window, u"ب-ي-ت");
    QCOMPARE(Status(*w->window),
             QString::fromStdU16String(
                 u"Akar ب ي ت\u200E: 1 mufrodat: 0 Fiil, 1 Ghair Fiil (Isim atau Haraf)."));
  }

  void RightClickTakesTheEntryUnderTheMouse() {
    auto w = Open();
    Search(*w->window, u"*");  // every entry; the non-verb pane: buku, rumah, dan, penulis
    QTextEdit* isim = w->window->findChild<QTextEdit*>(QStringLiteral("txtTerjemah_Isim"));
    // Block 1 of the noun pane is rumah. Emitting PaneMouseUp with its global point stands in for
    // a real right click.
    QTextCursor line(isim->document()->findBlockByNumber(1));
    const QPoint global = isim->viewport()->mapToGlobal(isim->cursorRect(line).center());
    emit w->window->panes()->PaneMouseUp(Pane::kIsim, Qt::RightButton, global);
    QCOMPARE(w->command->Query(), std::optional<std::u16string>(u"ب ي ت"));
    w->command->action()->trigger();
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"ب ي ت"));
    // Without a right click, the first entry shown: the verb pane's top line.
    Search(*w->window, u"*");
    // A new search drops the right-click choice. The top verb line, menulis, gives ك ت ب.
    QCOMPARE(w->command->Query(), std::optional<std::u16string>(u"ك ت ب"));
  }

  void EntryWithoutRootSaysSo() {
    auto w = Open();
    // و has the empty root, so the command only reports this and the search box keeps و.
    Search(*w->window, u"و");
    w->command->Run();
    QCOMPARE(Status(*w->window), QStringLiteral("Kata Seakar: kosakata ini tidak memiliki akar."));
    QCOMPARE(w->window->search_box()->Text(), std::u16string(u"و"));
  }

  void WithoutRootTableSaysSo() {
    auto w = Open(false);
    Search(*w->window, u"كتاب");
    w->command->Run();
    QCOMPARE(Status(*w->window), QStringLiteral("Kata Seakar: kamus ini tidak memuat tabel akar."));
  }

  void EntryOnLineFollowsThePanes() {
    SessionLookup lookup;
    // With separate panes, verb lines index verb_entries and noun lines index nonverb_entries, and
    // a line past the end gives none. The first entry shown is the top verb unless the view shows
    // only nouns.
    lookup.result.verb_entries = {3, 1};
    lookup.result.nonverb_entries = {0, 5};
    QCOMPARE(EntryOnLine(lookup, Pane::kFiil, 1), std::optional<std::int32_t>(1));
    QCOMPARE(EntryOnLine(lookup, Pane::kFiil, 2), std::optional<std::int32_t>());
    QCOMPARE(EntryOnLine(lookup, Pane::kIsim, 1), std::optional<std::int32_t>(5));
    QCOMPARE(FirstEntryShown(lookup), std::optional<std::int32_t>(3));
    lookup.view = View::kIsimOnly;
    QCOMPARE(FirstEntryShown(lookup), std::optional<std::int32_t>(0));
    lookup.merged_view = true;
    lookup.view = View::kFiilOnly;
    QCOMPARE(EntryOnLine(lookup, Pane::kFiil, 3), std::optional<std::int32_t>(5));
    QCOMPARE(EntryOnLine(lookup, Pane::kIsim, 0), std::optional<std::int32_t>());
    lookup.result.verb_entries.clear();
    QCOMPARE(FirstEntryShown(lookup), std::optional<std::int32_t>(0));
  }
};

}  // namespace darvelo

QTEST_MAIN(darvelo::RootCommandTest)
#include "root_command_test.moc"
