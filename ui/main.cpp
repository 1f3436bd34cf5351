// darvelo: the desktop dictionary.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include "dictionary/dictionary_loader.h"
#include "dictionary/program_paths.h"
#include "examples/sqlite_example_store.h"
#include "lookup/lookup_engine.h"
#include "lookup/lookup_session.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_popup_platform.h"
#include "render/font_substitution.h"
#include "resources/embedded_dictionary.h"
#include "settings/app_settings.h"
#include "settings/qt_settings_store.h"
#include "settings/user_data_folder.h"
#include "ui/aux_windows.h"
#include "ui/font_color_chooser.h"
#include "ui/keyboard_command.h"
#include "ui/load_step.h"
#include "ui/main_window.h"
#include "ui/output_lists.h"
#include "ui/popup_controller.h"
#include "ui/root_command.h"
#include "ui/splash_window.h"

namespace {

// Qt aborts with a long message when it finds no display; say in one line
// what is missing and how to try the dictionary without a window.
bool HasDisplay() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    return true;  // the caller chose a platform (offscreen, xcb, wayland)
  }
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// DARVELO_START_TIMES=1 prints how long each step of the start took (for
// measuring start-up), one line on standard error.
class StartClock {
 public:
  StartClock() : on_(qEnvironmentVariableIntValue("DARVELO_START_TIMES") != 0) { clock_.start(); }
  void Step(const char* name) {
    if (on_) {
      const qint64 now = clock_.nsecsElapsed();
      line_ +=
          QStringLiteral("%1 %2 ms, ").arg(QLatin1String(name)).arg((now - last_) / 1e6, 0, 'f', 1);
      last_ = now;
    }
  }
  ~StartClock() {
    if (on_) {
      std::fprintf(stderr, "start: %s\n", qPrintable(line_));
    }
  }

 private:
  bool on_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  QString line_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace darvelo;
  // A file-size limit makes a write fail with EFBIG instead of killing us.
  std::signal(SIGXFSZ, SIG_IGN);
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "darvelo: the dictionary window needs a graphical session (DISPLAY is not set); "
                 "without one, try: darvelo-lookup \u0643\u062A\u0627\u0628, or xvfb-run "
                 "darvelo\n");
    return 1;
  }
  StartClock clock;
  QApplication app(argc, argv);
  // Deliberate: no application display name, which Qt would append to the
  // title of every message box ("Selesai" must read "Selesai").
  QApplication::setApplicationName(QStringLiteral("darvelo"));
  // The menu entry id.darvelo.Darvelo.desktop (packaging/): Wayland desktops
  // match the windows to it by this name.
  QApplication::setDesktopFileName(QStringLiteral("id.darvelo.Darvelo"));

  const std::unique_ptr<SingleInstance> instance = MakeLocalSocketInstance();
  if (instance->ActivateRunning()) {
    return 0;  // the running instance comes to the front
  }
  clock.Step("qt");
  InstallFontSubstitutions();
  // DARVELO_NO_FADE=1 switches the splash fades off (for measuring start-up).
  const bool fade = qEnvironmentVariableIntValue("DARVELO_NO_FADE") == 0;

  SplashWindow splash;
  splash.show();
  splash.repaint();
  splash.Fade(true, fade);
  clock.Step("splash");

  const ProgramPaths home =
      FindProgramPaths(QCoreApplication::applicationDirPath().toStdString(), UserDataFolder());
  QtSettingsStore store;
  AppSettings settings(store, "darvelo");
  // The example sentences: without their database the program does not start.
  Result<std::unique_ptr<SqliteExampleStore>> examples =
      SqliteExampleStore::Open(home.data_dir / kExampleDatabaseFile);
  if (!examples.ok()) {
    splash.hide();
    QMessageBox::critical(nullptr, QString::fromStdU16String(kProgramTitle),
                          QString::fromStdString(examples.error().Text()));
    return 1;
  }
  clock.Step("examples");
  // DARVELO_DICTIONARY names another dictionary text (for measuring with a
  // dictionary of the real size).
  const LoadStepResult loaded = RunLoadStep(
      home, EmbeddedDictionary(), qEnvironmentVariable("DARVELO_DICTIONARY").toStdString(), store,
      [&splash] { splash.ShowReindexLabel(); }, &EmbeddedPrebuiltEntries(), EmbeddedRoots());
  if (!loaded.error.empty()) {
    splash.hide();
    QMessageBox::critical(nullptr, QString::fromStdU16String(kProgramTitle),
                          QString::fromStdString(loaded.error));
    return 1;
  }
  if (loaded.index_built) {
    // WriteIndexCache has written the cache; the next start loads it. The
    // always-on-top splash goes first, so it cannot cover the OK button.
    splash.hide();
    QMessageBox done(QMessageBox::Information, QStringLiteral("Selesai"),
                     QStringLiteral("Selesai me-Reindex database (hanya untuk pertama "
                                    "kali digunakan), silahkan buka kembali"),
                     QMessageBox::Ok);
    done.setWindowFlag(Qt::WindowStaysOnTopHint);
    done.exec();
    return 0;
  }
  clock.Step("dictionary");
  const DictionaryStore& dictionary = *loaded.store;
  const LookupEngine engine(dictionary);
  LookupSession session(engine, NotFoundLogOf(home.write_dir));
  session.EnableAnalysis(settings.Get(setting_keys::kShowReadings));
  clock.Step("session");
  const std::unique_ptr<ShellLauncher> shell = MakeDesktopShellLauncher();
  const std::unique_ptr<Clipboard> clipboard = MakeQtClipboard();
  const std::unique_ptr<SelectionWatcher> selection = MakeQtSelectionWatcher();
  const std::unique_ptr<OnScreenKeyboard> onboard = MakeOnboardKeyboard();
  MainWindow window(session, settings, *shell, home);
  const std::unique_ptr<TrayIcon> tray = MakeQtTrayIcon(window.findChild<QSystemTrayIcon*>());
  new PopupController(window, *clipboard, *selection, *tray);  // the window owns both
  new KeyboardCommand(window, settings, *onboard);
  auto* aux = new AuxWindows(window, settings, session, *shell, home, MakeDialogChooser());
  const RootCommand kata_seakar(window);
  new OutputListsController(window, settings, home.write_dir, examples.value().get());

  clock.Step("window");
  splash.Fade(false, fade);
  splash.close();
  window.show();
  clock.Step("show");
  // The tip of the day, above the main window (shown after it, so that it
  // is not covered).
  aux->ShowTipAtStartup();
  if (const std::optional<std::string> problem = store.CheckUsable({"darvelo", "frmMain"})) {
    window.ShowNotice(QStringLiteral("Pengaturan tidak akan disimpan: ") +
                      QString::fromStdString(*problem));
  }
  instance->Listen([&window] { window.BringToForeground(); });
  // DARVELO_EXIT_AFTER_SHOW=1 ends the program once the window is shown
  // (for timing the start).
  if (qEnvironmentVariableIntValue("DARVELO_EXIT_AFTER_SHOW") != 0) {
    QMetaObject::invokeMethod(
        &app,
        [&clock] {
          clock.Step("painted");
          QCoreApplication::quit();
        },
        Qt::QueuedConnection);
  }
  return app.exec();
}
