/*
 * Qt tests that run a MainWindow with its PopupController and KeyboardCommand on a fake clipboard,
 * selection watcher, tray icon and on-screen keyboard. They check which copied or selected texts
 * are looked up in a four-entry dictionary, the tray menu, polling when the clipboard sends no
 * change notices, the program's own Arabic keyboard window, and the word tracked under the mouse
 * in a result pane. Open builds each Setup in a fixed order: stored settings and clipboard state
 * first, then the window, then a session listener that counts lookups, then the two controllers.
 * Because the listener comes before the controllers, every lookup they start is counted.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "dictionary/cp1256.h"
#include "dictionary/dictionary_loader.h"
#include "dictionary/memory_settings_store.h"
#include "dictionary/store_builder.h"
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_onscreen_keyboard.h"
#include "platform/fake/fake_selection_watcher.h"
#include "platform/fake/fake_shell_launcher.h"
#include "platform/fake/fake_tray_icon.h"
#include "platform/qt/qt_popup_platform.h"
#include "tests/ui/ui_test_dictionary.h"
#include "ui/hover_word.h"
#include "ui/keyboard_command.h"
#include "ui/keyboard_window.h"
#include "ui/load_step.h"
#include "ui/main_window.h"
#include "ui/popup_controller.h"
#include "ui/search_box.h"

namespace darvelo {
namespace {

std::unique_ptr<DictionaryStore> SmallDictionary() {
  // In each row, the search forms at the end are what a query matches: kKitab matches buku, and
  // kBait matches rumah. Only the first row starts with 1.
  return BuildTestDictionary(
      u"1,\"menulis\",\"كَتَبَ ـُـ كِتَابَةً\",\"كتب\"\r\n"
      u"0,\"buku\",\"كِتَابٌ ج كُتُبٌ\",\"كتاب كتب\"\r\n"
      u"0,\"penulis\",\"كَاتِبٌ ج كُتَّابٌ\",\"كاتب\"\r\n"
      u"0,\"rumah\",\"بَيْتٌ ج بُيُوتٌ\",\"بيت بيوت\"\r\n");
}

const std::u16string kKitab = u"كتاب";
const std::u16string kBait = u"بيت";

}  // namespace

class PopupTest : public QObject {
  Q_OBJECT

 private:
  // store_ must be declared before engine_, because engine_ is built from *store_ and members are
  // initialized in declaration order.
  std::unique_ptr<DictionaryStore> store_ = SmallDictionary();
  LookupEngine engine_{*store_};
  QTemporaryDir home_;
  FakeShellLauncher shell_;

  // A window with the pop-up and the keyboard command on fakes. The
  // clipboard holds a text before the start.
  struct Setup {
    // The session writes its not-found log under the temporary home folder, so no real folder is
    // touched.
    Setup(const LookupEngine& engine, const QTemporaryDir& home)
        : session(engine, NotFoundLogOf(home.path().toStdString())) {}
    MemorySettingsStore store;
    // Settings sit on an in-memory store, so each Setup starts with nothing saved except what Open
    // writes.
    AppSettings settings{store, "darvelo"};
    LookupSession session;
    FakeClipboard clipboard;
    FakeSelectionWatcher selection;
    FakeTrayIcon tray;
    FakeOnScreenKeyboard onboard;
    std::unique_ptr<MainWindow> window;
    PopupController* popup = nullptr;
    KeyboardCommand* keyboard = nullptr;

    std::u16string Box() const { return window->search_box()->Text(); }
    // Raised by the session listener that Open adds, once for each lookup from any origin.
    int lookups = 0;
  };

  // With notifies false, the fake clipboard sends no change notices, so the controller has to
  // poll. A non-empty unavailable is the reason the selection watcher gives, which disables
  // double-click mode.
  std::unique_ptr<Setup> Open(bool notifies = true, std::u16string unavailable = u"") {
    auto s = std::make_unique<Setup>(engine_, home_);
    // Toolbar Gabung set to 0 keeps the panes separate, so noun results show in txtTerjemah_Isim.
    s->store.Save("darvelo", "Toolbar", "Gabung", u"0");
    // This text is on the clipboard before the controller starts. The start has to clear it rather
    // than look it up.
    s->clipboard.text = kBait;  // copied before the start
    s->clipboard.notifies = notifies;
    s->selection.reason = std::move(unavailable);
    s->window = std::make_unique<MainWindow>(s->session, s->settings, shell_,
                                             std::filesystem::path(home_.path().toStdString()));
    // The lambda keeps a raw pointer to Setup. The pointer stays valid because the Setup lives in
    // the unique_ptr that Open returns.
    s->session.AddListener([raw = s.get()](const SessionLookup&) { ++raw->lookups; });
    s->popup = new PopupController(*s->window, s->clipboard, s->selection, s->tray);
    s->keyboard = new KeyboardCommand(*s->window, s->settings, s->onboard);
    s->window->show();
    return s;
  }

  static QAction* Action(const Setup& s, const char* name) {
    return s.window->findChild<QAction*>(QString::fromLatin1(name));
  }

 private slots:
  // The start clears the clipboard exactly once and looks up nothing. The controller relies on
  // notices here, so no poll timer runs.
  void StartEmptiesTheClipboard() {
    auto s = Open();
    QCOMPARE(s->clipboard.clears, 1);
    QVERIFY(!s->clipboard.text);
    QCOMPARE(s->lookups, 0);
    QVERIFY(!s->popup->polling());  // notices, no timer
  }

  void CopiedWordIsLookedUpAndWindowComesForward() {
    auto s = Open();
    s->window->showMinimized();
    // Leading spaces do not stop a lookup. Being looked up also restores the minimized window.
    s->clipboard.Set(u"  " + kKitab);
    QCOMPARE(s->lookups, 1);
    QCOMPARE(s->session.last()->origin, LookupOrigin::kClipboard);
    QVERIFY(s->window->findChild<QTextEdit*>(QStringLiteral("txtTerjemah_Isim"))
                ->toPlainText()
                .contains(QStringLiteral("buku")));
    QVERIFY(!s->window->isMinimized());
    // A clipboard lookup refreshes the history commands but not the list.
    QCOMPARE(s->window->search_box()->count(), 0);
  }

  void PollRules_data() {
    // Texts of up to 29 characters are looked up and 30 are too many. Leading spaces are skipped,
    // but the first other character must be Arabic. A line break is not skipped, and a text of
    // only spaces is ignored.
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("looked_up");
    QTest::newRow("29 characters") << QString(29, QChar(0x0628)) << true;
    QTest::newRow("30 characters") << QString(30, QChar(0x0628)) << false;
    QTest::newRow("leading spaces") << QStringLiteral("   كتاب") << true;
    QTest::newRow("Latin first") << QStringLiteral("xكتاب") << false;
    QTest::newRow("only spaces") << QStringLiteral("    ") << false;
    QTest::newRow("line break first") << QStringLiteral("\nكتاب") << false;
  }

  void PollRules() {
    QFETCH(QString, copied);
    QFETCH(bool, looked_up);
    auto s = Open();
    s->clipboard.Set(copied.toStdU16String());
    QCOMPARE(s->lookups, looked_up ? 1 : 0);
    if (looked_up) {
      // The search box gets the text unstripped.
      QCOMPARE(s->session.last()->query, copied.toStdU16String());
    }
  }

  void SameTextAgainIsNotLookedUp() {
    // A clipboard text equal to the last clipboard text is ignored, even though a typed search
    // came between them. Copying kBait in between makes kKitab count again, so the total goes from
    // 2 to 4.
    auto s = Open();
    s->clipboard.Set(kKitab);
    s->window->search_box()->SetText(u"بيوت");
    QTest::keyClick(s->window->search_box(), Qt::Key_Return);
    QCOMPARE(s->lookups, 2);
    s->clipboard.Set(kKitab);
    QCOMPARE(s->lookups, 2);
    s->clipboard.Set(kBait);
    s->clipboard.Set(kKitab);
    QCOMPARE(s->lookups, 4);
  }

  void DisableStopsLookupsUntilUnchecked() {
    auto s = Open();
    // While Disable is checked, copies are ignored. Unchecking it looks up whatever the clipboard
    // holds at that moment.
    s->tray.Choose("mnuDisable");
    s->clipboard.Set(kKitab);
    QCOMPARE(s->lookups, 0);
    s->tray.Choose("mnuDisable");  // the text still on the clipboard
    QCOMPARE(s->lookups, 1);
    QCOMPARE(s->Box(), kKitab);
  }

  void TrayMenuShowAndExit() {
    auto s = Open();
    // Four items: Show, a checkable Disable, a separator with an empty caption, and Exit.
    QCOMPARE(s->tray.items.size(), std::size_t{4});
    QCOMPARE(s->tray.items[0].caption, std::u16string(u"&Show"));
    QCOMPARE(s->tray.items[1].caption, std::u16string(u"D&isable"));
    QVERIFY(s->tray.items[1].checkable);
    QVERIFY(s->tray.items[2].caption.empty());
    QCOMPARE(s->tray.items[3].caption, std::u16string(u"E&xit"));
    s->window->showMinimized();
    s->tray.Choose("mnuShow");
    QVERIFY(!s->window->isMinimized());
    QVERIFY(s->window->isVisible());
    s->tray.Choose("mnuExit");
    QVERIFY(!s->window->isVisible());
    // Exit saves the geometry as closing the window does.
    QVERIFY(s->store.Has("frmMain", "Width", "Width"));
  }

  void WithoutNoticesTheClipboardIsPolled() {
    // Without notices nothing happens on Set. The poll timer picks up the change within three
    // polling intervals.
    auto s = Open(false);
    QVERIFY(s->popup->polling());
    s->clipboard.Set(kKitab);
    QCOMPARE(s->lookups, 0);
    QTRY_COMPARE_WITH_TIMEOUT(s->lookups, 1, 3 * kFallbackPollMs);
    QCOMPARE(s->Box(), kKitab);
  }

  void DoubleClickModeTakesOtherProgramsSelection() {
    // The selection is taken only while the mode is checked, and checking it starts the watcher.
    // Selected text goes straight to a lookup and never through the clipboard, so the clipboard
    // keeps only the single clear from the start. A repeated word is ignored, and so is "hello"
    // because it is not Arabic. Each new check starts the watcher again, which makes two starts.
    auto s = Open();
    QAction* mode = Action(*s, "mnuAktifkanDoubleKlik");
    QVERIFY(mode->isEnabled());
    s->selection.Select(kKitab);  // off: nothing
    QCOMPARE(s->lookups, 0);
    mode->setChecked(true);
    QVERIFY(s->selection.running());
    s->selection.Select(kKitab);
    QCOMPARE(s->lookups, 1);
    QCOMPARE(s->Box(), kKitab);
    QVERIFY(!s->clipboard.text);  // the user's clipboard is untouched
    QCOMPARE(s->clipboard.clears, 1);
    s->selection.Select(kKitab);  // the same word twice: one lookup
    s->selection.Select(u"hello");
    QCOMPARE(s->lookups, 1);
    mode->setChecked(false);
    QVERIFY(!s->selection.running());
    mode->setChecked(true);
    QCOMPARE(s->selection.starts, 2);  // a new start each time
  }

  void DoubleClickModeDisabledWhereNoSelection() {
    // When the watcher gives a reason for being unavailable, the mode is disabled and the reason
    // becomes its tooltip.
    auto s = Open(true, u"Tidak tersedia di Wayland");
    QAction* mode = Action(*s, "mnuAktifkanDoubleKlik");
    QVERIFY(!mode->isEnabled());
    QCOMPARE(mode->toolTip(), QStringLiteral("Tidak tersedia di Wayland"));
  }

  void KeyboardKeysAndShift() {
    // Works directly on a KeyboardWindow with its own session, without the main window. Command3
    // and Command4 stay disabled while nothing is typed.
    LookupSession session(engine_, NotFoundLogOf(home_.path().toStdString()));
    KeyboardWindow keyboard(session);
    const auto key = [&](int i) {
      return keyboard.findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(i));
    };
    const auto button = [&](const char* name) {
      return keyboard.findChild<QPushButton*>(QString::fromLatin1(name));
    };
    for (int i = 0; i < kKeyboardKeyCount; ++i) {
      QVERIFY(key(i) != nullptr);
    }
    QCOMPARE(keyboard.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("أ"));
    QVERIFY(!button("Command3")->isEnabled());
    QVERIFY(!button("Command4")->isEnabled());
    // Key 27 types two characters. Command3 then removes only the last one, leaving ل.
    key(27)->click();  // LAM ALEF: two characters
    QCOMPARE(keyboard.text(), QStringLiteral("لا"));
    QVERIFY(button("Command3")->isEnabled());
    button("Command3")->click();
    QCOMPARE(keyboard.text(), QStringLiteral("ل"));
    // Shift changes keys 17, 33, 5 and 28 but not key 0. Typing leaves Shift on, and a second
    // click of Command5 turns it off. After that, key 17 types ا, so the text is ل followed by أ
    // and ا.
    button("Command5")->click();  // Shift on
    QVERIFY(keyboard.shift_on());
    QCOMPARE(key(17)->text(), QStringLiteral("\u0623"));
    QCOMPARE(key(33)->text(), QStringLiteral("\u0651"));
    QCOMPARE(key(5)->text(), QStringLiteral("\u0625"));
    QCOMPARE(key(28)->text(), QStringLiteral("\u0622"));
    QCOMPARE(key(0)->text(), QStringLiteral("\u0636"));  // unchanged
    key(17)->click();
    QVERIFY(keyboard.shift_on());  // typing leaves Shift on
    button("Command5")->click();
    key(17)->click();
    QCOMPARE(keyboard.text(), QStringLiteral("ل\u0623\u0627"));
    QCOMPARE(key(33)->text(), QStringLiteral("\u0630"));
    // Command4 empties the text, which disables it again.
    button("Command4")->click();
    QVERIFY(keyboard.text().isEmpty());
    QVERIFY(!button("Command4")->isEnabled());
  }

  void KeyboardPreviewFollowsTheMouse() {
    LookupSession session(engine_, NotFoundLogOf(home_.path().toStdString()));
    KeyboardWindow keyboard(session);
    keyboard.show();
    auto* kaf = keyboard.findChild<QPushButton*>(QStringLiteral("Command1_21"));
    // Hovering over key 21 shows its character in the Label2 preview. The preview may update after
    // the move, hence QTRY_COMPARE.
    QTest::mouseMove(kaf);
    QTRY_COMPARE(keyboard.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("\u0643"));
  }

  void KeyboardEnterLooksUp() {
    auto s = Open();
    // Turning off the system keyboard makes the command open the program's own window.
    s->settings.Set(setting_keys::kUseSystemKeyboard, false);
    Action(*s, "mnuVirtualKeyboard")->trigger();
    KeyboardWindow* keyboard = s->keyboard->window();
    QVERIFY(keyboard != nullptr);
    keyboard->findChild<QLineEdit*>(QStringLiteral("Label1"))->setText(QStringLiteral(" كتاب"));
    // Command2 looks up the text exactly as typed, leading space included, with the keyboard as
    // its origin. The window then closes and is deleted later, so window() turns null only after
    // the event loop runs.
    keyboard->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(s->lookups, 1);
    QCOMPARE(s->session.last()->origin, LookupOrigin::kKeyboard);
    QCOMPARE(s->session.last()->query, std::u16string(u" كتاب"));
    QTRY_VERIFY(s->keyboard->window() == nullptr);  // closed and gone
  }

  void KeyboardEnterWithSpacesDoesNothing() {
    // A text of only spaces looks up nothing and leaves the greeting in the search box. Reopening
    // gives a new window with no text and Shift off, because the old one was deleted on close.
    auto s = Open();
    s->settings.Set(setting_keys::kUseSystemKeyboard, false);
    Action(*s, "Keyboard")->trigger();
    KeyboardWindow* keyboard = s->keyboard->window();
    QVERIFY(keyboard != nullptr);
    keyboard->findChild<QLineEdit*>(QStringLiteral("Label1"))->setText(QStringLiteral("   "));
    keyboard->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(s->lookups, 0);
    QCOMPARE(s->Box(), std::u16string(kGreeting));
    // Opened again: a fresh window, Shift off, nothing typed.
    QTRY_VERIFY(s->keyboard->window() == nullptr);
    Action(*s, "Keyboard")->trigger();
    QVERIFY(s->keyboard->window()->text().isEmpty());
    QVERIFY(!s->keyboard->window()->shift_on());
  }

  void SystemKeyboardByDefaultElseOurs() {
    auto s = Open();
    // No setting stored: the system's keyboard is asked for; not installed,
    // the program's own window opens instead.
    Action(*s, "Keyboard")->trigger();
    QCOMPARE(s->onboard.start_calls, 1);
    QVERIFY(s->keyboard->window() != nullptr);
    s->keyboard->window()->close();
    QTRY_VERIFY(s->keyboard->window() == nullptr);
    s->onboard.installed = true;
    Action(*s, "Keyboard")->trigger();
    QCOMPARE(s->onboard.start_calls, 2);
    QVERIFY(s->keyboard->window() == nullptr);
  }

  void HoverOffersTheWordUnderTheMouse() {
    // Searching كاتب shows penulis in the noun pane. The cursor at 6 stands just before its final
    // s, and 3 pixels to the right lands the mouse on that letter.
    auto s = Open();
    s->window->resize(900, 700);
    s->window->search_box()->SetText(u"كاتب");
    QTest::keyClick(s->window->search_box(), Qt::Key_Return);
    QTextEdit* isim = s->window->findChild<QTextEdit*>(QStringLiteral("txtTerjemah_Isim"));
    const int at = isim->toPlainText().indexOf(QStringLiteral("penulis"));
    QVERIFY(at >= 0);
    QTextCursor cursor(isim->document());
    cursor.setPosition(at + 6);  // the gap before the last letter, "s"
    const QPoint last_letter = isim->cursorRect(cursor).center() + QPoint(3, 0);
    QApplication::setActiveWindow(s->window.get());
    s->window->search_box()->setFocus();
    // The focus is first put on the search box. The mouse move itself has to move the focus to the
    // pane.
    QTest::mouseMove(isim->viewport(), last_letter);
    auto* hover = s->window->findChild<HoverWordTracker*>();
    QTRY_COMPARE(hover->word(), QStringLiteral("penulis"));
    QTRY_VERIFY(isim->hasFocus());  // the mouse move gave the pane the focus
    // A right click without a selection offers the hovered word.
    QTest::mouseClick(isim->viewport(), Qt::RightButton, Qt::NoModifier, last_letter);
    // After the right click, mnuKosakata10 offers the hovered word with a star and mnuKosakata8
    // offers it plain. The menu is closed so that it does not stay open after the test.
    auto* item = Action(*s, "mnuKosakata10");
    QTRY_VERIFY(item->isVisible());
    QCOMPARE(item->text(), QStringLiteral("*penulis"));
    QCOMPARE(Action(*s, "mnuKosakata8")->text(), QStringLiteral("penulis"));
    s->window->findChild<QMenu*>(QStringLiteral("mnuFiil"))->close();
  }

  // Without X11 (here the offscreen platform): no PRIMARY selection, and
  // the clipboard is polled since no change notices come.
  void QtServicesWithoutX11() {
    // Watch returns false when the clipboard cannot report changes.
    QVERIFY(!MakeQtSelectionWatcher()->UnavailableReason().empty());
    QVERIFY(!MakeQtClipboard()->Watch([] {}));
  }

  void OnboardMissingFromThePath() {
    // PATH is pointed at an empty folder so the onboard program cannot be found. It is restored
    // before the checks, because a failing QVERIFY returns at once and would leave PATH empty.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());
    const std::unique_ptr<OnScreenKeyboard> onboard = MakeOnboardKeyboard();
    const bool started = onboard->Start();
    qputenv("PATH", path);
    QVERIFY(!started);
    QVERIFY(!onboard->IsShown());
  }

  void HoverKeepsFocusWhileSystemKeyboardShows() {
    // While the system keyboard is shown, moving the mouse over a pane must not take the focus
    // from the search box. The 50 ms wait gives a focus change time to happen.
    auto s = Open();
    s->onboard.installed = true;
    Action(*s, "Keyboard")->trigger();
    QTextEdit* fiil = s->window->findChild<QTextEdit*>(QStringLiteral("txtterjemah_Fiil"));
    QApplication::setActiveWindow(s->window.get());
    s->window->search_box()->setFocus();
    QTRY_VERIFY(s->window->search_box()->hasFocus());
    QTest::mouseMove(fiil->viewport(), QPoint(10, 10));
    QTest::qWait(50);
    QVERIFY(!fiil->hasFocus());
  }
};

}  // namespace darvelo

QTEST_MAIN(darvelo::PopupTest)
#include "popup_test.moc"
