/*
 * Drives the options window through its buttons and controls over a real main window, a
 * memory-backed settings store and a fake font and colour chooser. It then checks what the main
 * window uses and what the store holds. Each test builds a fresh Fixture with Make and opens
 * options windows with Fixture::Open. Open wires OptionsHost callbacks to the main window, so the
 * options window reads and applies display settings while it is open. The store starts with only
 * Toolbar/Gabung saved, so every other value a test reads is either a default or written by the
 * code under test.
 */
#include "ui/options_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "dictionary/dictionary_loader.h"
#include "dictionary/memory_settings_store.h"
#include "platform/fake/fake_shell_launcher.h"
#include "platform/qt/qt_platform.h"
#include "render/packed_color.h"
#include "tests/ui/ui_test_dictionary.h"
#include "ui/aux_windows.h"
#include "ui/font_color_chooser.h"
#include "ui/load_step.h"
#include "ui/main_window.h"
#include "ui/search_box.h"

namespace darvelo {
namespace {

// Answers the dialogs as a user would; nullopt is Cancel.
class FakeChooser : public FontColorChooser {
 public:
  std::optional<FontChoice> font;
  std::optional<std::int32_t> color;
  // Records the font the options window handed to the dialog, so a test can check what the dialog
  // was opened with.
  FontChoice font_given;
  std::optional<FontChoice> ChooseFont(const FontChoice& given, QWidget*) override {
    font_given = given;
    return font;
  }
  // The current colour passed in is ignored; only the preset answer is returned.
  std::optional<std::int32_t> ChooseColor(std::int32_t, QWidget*) override { return color; }
};

// Reads a key of the darvelo store and gives the marker u"(none)" when it was never saved, so a
// test can tell "not stored" from any real value.
std::u16string Stored(const MemorySettingsStore& store, const char* section, const char* key) {
  return store.Get("darvelo", section, key, u"(none)");
}

}  // namespace

class OptionsWindowTest : public QObject {
  Q_OBJECT

 private:
  // Shared by every test: one small dictionary and its engine, one temporary home for the
  // not-found log and the main window, and one fake shell launcher.
  std::unique_ptr<DictionaryStore> dictionary_ = SmallTestDictionary();
  LookupEngine engine_{*dictionary_};
  QTemporaryDir home_;
  FakeShellLauncher shell_;

  // A main window with its store and session, and the options window over it.
  struct Fixture {
    Fixture(const LookupEngine& engine, const QTemporaryDir& home, FakeShellLauncher& shell)
        : session(engine, NotFoundLogOf(home.path().toStdString())) {
      // Saved before MainWindow is constructed, so the window reads this toolbar value when it
      // starts.
      store.Save("darvelo", "Toolbar", "Gabung", u"0");
      window = std::make_unique<MainWindow>(session, settings, shell,
                                            std::filesystem::path(home.path().toStdString()));
      window->show();
    }
    // Each call makes a new options window over the same main window and store, so a later opening
    // shows whatever an earlier one left in use or stored. The host lambdas capture this, so the
    // options window must not outlive the Fixture.
    std::unique_ptr<OptionsWindow> Open() {
      OptionsHost host;
      host.display = [this] { return window->display_settings(); };
      host.use_display = [this](const DisplaySettings& d) { window->UseDisplaySettings(d); };
      host.search_text = [this] { return window->search_box()->Text(); };
      auto options = std::make_unique<OptionsWindow>(settings, session, chooser, std::move(host),
                                                     window.get());
      options->show();
      return options;
    }
    void Search(const std::u16string& text) {
      window->search_box()->SetText(text);
      // Return in the search box starts a lookup, which becomes the session's last one.
      QTest::keyClick(window->search_box(), Qt::Key_Return);
    }
    MemorySettingsStore store;
    AppSettings settings{store, "darvelo"};
    LookupSession session;
    FakeChooser chooser;
    std::unique_ptr<MainWindow> window;
  };

  // Returned on the heap so the Fixture keeps one address, which the host lambdas and the main
  // window's references depend on.
  std::unique_ptr<Fixture> Make() { return std::make_unique<Fixture>(engine_, home_, shell_); }

  // QVERIFY2 here returns only from this helper; the test is marked failed with the button name
  // but goes on running.
  static void Click(QWidget& w, const char* name) {
    auto* button = w.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  // Swatch i is the label lblColor<i>, and its colour is the Window palette entry. Index 0 and 1
  // follow the cmdWarna0 and cmdWarna1 font buttons and index 2 follows the cmdWarna2 colour
  // button. PackedColor(255) equals Qt::red, so the low byte of a packed colour is red.
  static QColor Swatch(QWidget& w, int i) {
    return w.findChild<QLabel*>(QStringLiteral("lblColor") + QString::number(i))
        ->palette()
        .color(QPalette::Window);
  }

 private slots:
  // A fresh store gives three tabs with the first one shown, the default swatch colours, both
  // check boxes ticked and Option11 chosen. The buttons cmdOptions0 to 3 are OK, Default, Cancel
  // and Apply in that order, which the other tests rely on.
  void OpensWithItsControls() {
    auto f = Make();
    auto options = f->Open();
    QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
    auto* tabs = options->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("&Tampilan dan Aksara"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("&Pencarian"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("&Keyboard"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(Swatch(*options, 0), PackedColor(0));
    QCOMPARE(Swatch(*options, 1), PackedColor(16711680));
    QCOMPARE(Swatch(*options, 2), PackedColor(15203326));
    QVERIFY(options->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->isChecked());
    QVERIFY(options->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
    QVERIFY(options->findChild<QRadioButton*>(QStringLiteral("Option11"))->isChecked());
    const char* captions[] = {"&OK", "&Default", "&Cancel", "&Apply"};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(options->findChild<QPushButton*>(QStringLiteral("cmdOptions") + QString::number(i))
                   ->text(),
               QString::fromLatin1(captions[i]));
    }
  }

  // A chosen font is applied to the main window at once but reaches the store only on OK. The
  // dialog is opened with the current Arabic font at size 19. Size 10.5 ends up as 10 in the int16
  // field, and colour 255 shows as red in swatch 0. OK also writes the keyboard key as True, taken
  // from the default Option11.
  void FontChoiceIsInUseAtOnceAndStoredByOk() {
    auto f = Make();
    auto options = f->Open();
    f->chooser.font = FontChoice{u"DejaVu Serif", 10.5, 255};
    Click(*options, "cmdWarna0");
    QCOMPARE(f->chooser.font_given.name, std::u16string(u"Traditional Arabic"));
    QCOMPARE(f->chooser.font_given.size, 19.0);
    QCOMPARE(f->window->display_settings().ukuran_huruf_arab, std::int16_t{10});
    QCOMPARE(f->window->display_settings().warna_huruf_arab, 255);
    QCOMPARE(f->window->display_settings().jenis_huruf_arab, std::u16string(u"DejaVu Serif"));
    QCOMPARE(Swatch(*options, 0), QColor(Qt::red));
    QCOMPARE(Stored(f->store, "HurufArab", "UkuranHurufArab"), std::u16string(u"(none)"));
    Click(*options, "cmdOptions0");
    QVERIFY(!options->isVisible());
    QCOMPARE(Stored(f->store, "HurufArab", "UkuranHurufArab"), std::u16string(u"10"));
    QCOMPARE(Stored(f->store, "HurufArab", "WarnaHurufArab"), std::u16string(u"255"));
    QCOMPARE(Stored(f->store, "HurufArab", "JenisHurufArab"), std::u16string(u"DejaVu Serif"));
    QCOMPARE(Stored(f->store, "keyboard", "keyboard"), std::u16string(u"True"));
  }

  // 11.5 becomes 12 while 10.5 for the Arabic font became 10: a half rounds to the even neighbour.
  void LatinFontSizeHalvesGoToEven() {
    auto f = Make();
    auto options = f->Open();
    f->chooser.font = FontChoice{u"DejaVu Sans", 11.5, 0x008000};
    Click(*options, "cmdWarna1");
    QCOMPARE(f->window->display_settings().ukuran_huruf_latin, std::int16_t{12});
    QCOMPARE(f->window->display_settings().warna_huruf_latin, 0x008000);
  }

  // The chooser's answers are left empty, so both dialogs are cancelled, and the display settings
  // must compare equal to the ones taken before.
  void CancelledDialogChangesNothing() {
    auto f = Make();
    auto options = f->Open();
    const DisplaySettings before = f->window->display_settings();
    Click(*options, "cmdWarna0");
    Click(*options, "cmdWarna2");
    QVERIFY(f->window->display_settings() == before);
  }

  // A colour chosen, then Cancel: the colour is used for the rest of the
  // run, but a new start reads the stored one.
  void CancelKeepsTheChoiceInUseButStoresNothing() {
    auto f = Make();
    auto options = f->Open();
    f->chooser.color = 0x00FFFF;
    Click(*options, "cmdWarna2");
    Click(*options, "cmdOptions2");
    QVERIFY(!options->isVisible());
    QCOMPARE(f->window->display_settings().warna_latar, 0x00FFFF);
    QCOMPARE(Stored(f->store, "Latar", "WarnaLatar"), std::u16string(u"(none)"));
    // ReadDisplaySettings goes to the store, so it still gives the default background, which is
    // what a new start would read.
    QCOMPARE(f->settings.ReadDisplaySettings().warna_latar, 15203326);
    f->Search(u"كتب");
    auto* pane = f->window->findChild<QTextEdit*>(QStringLiteral("txtterjemah_Fiil"));
    // A lookup after Cancel paints the pane with the colour in use, not the stored one.
    QCOMPARE(pane->palette().color(QPalette::Base), PackedColor(0x00FFFF));
    // The next opening shows the colour in use.
    auto again = f->Open();
    QCOMPARE(Swatch(*again, 2), PackedColor(0x00FFFF));
  }

  // Apply keeps the window open and stores the background as decimal text, so 0xC0C0C0 becomes
  // "12632256". It then repeats the lookup of the search box text, marked kOptionsApply, so the
  // pane shows the new colour and the found entry.
  void ApplyStoresAndLooksTheSearchBoxTextUpAgain() {
    auto f = Make();
    f->Search(u"كتب");
    auto options = f->Open();
    f->chooser.color = 0xC0C0C0;
    Click(*options, "cmdWarna2");
    Click(*options, "cmdOptions3");
    QVERIFY(options->isVisible());
    QCOMPARE(Stored(f->store, "Latar", "WarnaLatar"), std::u16string(u"12632256"));
    QVERIFY(f->session.last() != nullptr);
    QCOMPARE(static_cast<int>(f->session.last()->origin),
             static_cast<int>(LookupOrigin::kOptionsApply));
    QCOMPARE(f->session.last()->query, std::u16string(u"كتب"));
    auto* pane = f->window->findChild<QTextEdit*>(QStringLiteral("txtterjemah_Fiil"));
    QCOMPARE(pane->palette().color(QPalette::Base), PackedColor(0xC0C0C0));
    QVERIFY(pane->toPlainText().contains(QStringLiteral("menulis")));
  }

  // The store is first filled with non-default values, and the main window is made to use them, so
  // Default has something to overwrite. Default rewrites every display value to its default and
  // leaves the window open. It resets the main window to a default-constructed DisplaySettings and
  // repaints all three swatches.
  void DefaultStoresTheDefaultsAndStaysOpen() {
    auto f = Make();
    f->store.Save("darvelo", "HurufArab", "UkuranHurufArab", u"30");
    f->store.Save("darvelo", "Latar", "WarnaLatar", u"255");
    f->store.Save("darvelo", "HurufLatin", "JenisHurufLatin", u"Arial");
    f->store.Save("darvelo", "keyboard", "keyboard", u"False");
    f->window->UseDisplaySettings(f->settings.ReadDisplaySettings());
    auto options = f->Open();
    QCOMPARE(Swatch(*options, 2), PackedColor(255));
    Click(*options, "cmdOptions1");
    QVERIFY(options->isVisible());
    QCOMPARE(Stored(f->store, "HurufArab", "UkuranHurufArab"), std::u16string(u"19"));
    QCOMPARE(Stored(f->store, "HurufArab", "WarnaHurufArab"), std::u16string(u"0"));
    QCOMPARE(Stored(f->store, "HurufLatin", "UkuranHurufLatin"), std::u16string(u"9"));
    QCOMPARE(Stored(f->store, "HurufLatin", "WarnaHurufLatin"), std::u16string(u"16711680"));
    QCOMPARE(Stored(f->store, "Latar", "WarnaLatar"), std::u16string(u"15203326"));
    QCOMPARE(Stored(f->store, "HurufLatin", "JenisHurufLatin"), std::u16string(u"Tahoma"));
    // Default keeps the keyboard choice shown.
    QCOMPARE(Stored(f->store, "keyboard", "keyboard"), std::u16string(u"False"));
    QVERIFY(f->window->display_settings() == DisplaySettings{});
    QCOMPARE(Swatch(*options, 0), PackedColor(0));
    QCOMPARE(Swatch(*options, 1), PackedColor(16711680));
    QCOMPARE(Swatch(*options, 2), PackedColor(15203326));
  }

  // The keyboard key is read when the window opens, and False shows Option10. A click on Option11
  // is kept only through Apply, and Cancel drops it. The third window takes the click without
  // switching to the Keyboard tab.
  void KeyboardChoiceRoundTrip() {
    auto f = Make();
    f->store.Save("darvelo", "keyboard", "keyboard", u"False");
    auto options = f->Open();
    QVERIFY(options->findChild<QRadioButton*>(QStringLiteral("Option10"))->isChecked());
    // OK without visiting the tab keeps the stored choice.
    Click(*options, "cmdOptions0");
    QCOMPARE(Stored(f->store, "keyboard", "keyboard"), std::u16string(u"False"));
    auto again = f->Open();
    again->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    QTest::mouseClick(again->findChild<QRadioButton*>(QStringLiteral("Option11")), Qt::LeftButton);
    Click(*again, "cmdOptions2");
    QCOMPARE(Stored(f->store, "keyboard", "keyboard"), std::u16string(u"False"));
    auto third = f->Open();
    QTest::mouseClick(third->findChild<QRadioButton*>(QStringLiteral("Option11")), Qt::LeftButton);
    Click(*third, "cmdOptions3");
    QCOMPARE(Stored(f->store, "keyboard", "keyboard"), std::u16string(u"True"));
  }

  // Each click on the tip check box writes Show Tips at Startup as 0 or 1 at once, without waiting
  // for OK. Cancel does not undo it, and the next window opens in the stored state.
  void TipTickBoxIsStoredAtOnceEvenOnCancel() {
    auto f = Make();
    auto options = f->Open();
    auto* tick = options->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
    tick->click();
    QCOMPARE(Stored(f->store, "Options", "Show Tips at Startup"), std::u16string(u"0"));
    Click(*options, "cmdOptions2");
    QCOMPARE(Stored(f->store, "Options", "Show Tips at Startup"), std::u16string(u"0"));
    auto again = f->Open();
    QVERIFY(!again->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->isChecked());
    again->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"))->click();
    QCOMPARE(Stored(f->store, "Options", "Show Tips at Startup"), std::u16string(u"1"));
  }

  // Cleared, the next lookup shows only the entries whose text agrees in
  // its hamza forms and shadda; nothing is stored, so a new session has it
  // on again.
  void HamzaOptionChangesTheNextLookup() {
    auto f = Make();
    auto* fiil = f->window->findChild<QTextEdit*>(QStringLiteral("txtterjemah_Fiil"));
    f->Search(u"أكل");
    QVERIFY(fiil->toPlainText().contains(QStringLiteral("makan")));
    auto options = f->Open();
    options->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    auto* check1 = options->findChild<QCheckBox*>(QStringLiteral("Check1"));
    check1->click();
    // Check1 changes the session as soon as it is clicked, before any button is pressed.
    QVERIFY(!f->session.ignore_hamza_shadda());
    Click(*options, "cmdOptions2");
    f->Search(u"أكل");
    QVERIFY(!f->session.last()->ignore_hamza_shadda);
    // With the option off, the hamza-marked query finds no verb lines, while the plain spelling
    // that follows still finds the same entry.
    QVERIFY(f->session.last()->result.verb_lines.empty());
    QVERIFY(!fiil->toPlainText().contains(QStringLiteral("makan")));
    f->Search(u"اكل");
    QVERIFY(fiil->toPlainText().contains(QStringLiteral("makan")));
    // No setting key lives in the Pencarian section, so the choice cannot be stored, and a session
    // built afresh starts with the option on.
    for (const SettingKey& key : kAllSettings) {
      QVERIFY(key.section != std::string_view("Pencarian"));
    }
    LookupSession fresh(engine_, NotFoundLogOf(home_.path().toStdString()));
    QVERIFY(fresh.ignore_hamza_shadda());
  }

  // The Tools menu and the toolbar's Properties button open the window.
  void CommandsOpenTheWindow() {
    auto f = Make();
    // The chooser is moved into AuxWindows, which builds the options window for the menu and
    // toolbar commands.
    auto chooser = std::make_unique<FakeChooser>();
    auto* aux =
        new AuxWindows(*f->window, f->settings, f->session, shell_,
                       std::filesystem::path(home_.path().toStdString()), std::move(chooser));
    Q_UNUSED(aux);
    for (const char* name : {"mnuOption", "Properties"}) {
      bool seen = false;
      // Triggering the action runs the options dialog modally, so the check is queued with a
      // zero-delay timer that runs inside the dialog's event loop. It records whether the active
      // modal widget is frmOptions, then rejects it so that trigger returns.
      QTimer::singleShot(0, this, [&seen] {
        auto* options = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        seen = options != nullptr && options->objectName() == QStringLiteral("frmOptions");
        if (options != nullptr) {
          options->reject();
        }
      });
      f->window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
      QVERIFY2(seen, name);
    }
    // After both commands the status bar must not show the not-available message.
    QVERIFY(f->window->StatusText() != QStringLiteral("Fitur ini belum tersedia pada versi ini."));
  }
};

}  // namespace darvelo

// QTEST_MAIN builds main with an application object and runs each private slot as a test. The moc
// include supplies the Q_OBJECT code for a class declared in a .cpp.
QTEST_MAIN(darvelo::OptionsWindowTest)
#include "options_window_test.moc"
