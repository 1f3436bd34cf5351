// darvelo: the desktop dictionary.

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QMessageBox>

#include "dictionary/dictionary_loader.h"
#include "examples/sqlite_example_store.h"
#include "lookup/lookup_engine.h"
#include "lookup/lookup_session.h"
#include "platform/qt/qt_platform.h"
#include "render/font_substitution.h"
#include "resources/embedded_dictionary.h"
#include "settings/app_settings.h"
#include "settings/qt_settings_store.h"
#include "ui/load_step.h"
#include "ui/main_window.h"
#include "ui/output_lists.h"
#include "ui/splash_window.h"

int main(int argc, char** argv) {
  using namespace darvelo;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("darvelo"));
  QApplication::setApplicationDisplayName(QString::fromStdU16String(kProgramTitle));

  const std::unique_ptr<SingleInstance> instance = MakeLocalSocketInstance();
  if (instance->ActivateRunning()) {
    return 0;  // the running instance comes to the front
  }
  InstallFontSubstitutions();
  // DARVELO_NO_FADE=1 switches the splash fades off (for measuring start-up).
  const bool fade = qEnvironmentVariableIntValue("DARVELO_NO_FADE") == 0;

  SplashWindow splash;
  splash.show();
  splash.repaint();
  splash.Fade(true, fade);

  const std::filesystem::path home =
      ProgramFolder(QCoreApplication::applicationDirPath().toStdString());
  QtSettingsStore store;
  AppSettings settings(store, "darvelo");
  // The example sentences: without their database the program does not start.
  Result<std::unique_ptr<SqliteExampleStore>> examples =
      SqliteExampleStore::Open(home / kExampleDatabaseFile);
  if (!examples.ok()) {
    splash.hide();
    QMessageBox::critical(nullptr, QString::fromStdU16String(kProgramTitle),
                          QString::fromStdString(examples.error().Text()));
    return 1;
  }
  // DARVELO_DICTIONARY names another dictionary text (for measuring with a
  // dictionary of the real size).
  const LoadStepResult loaded = RunLoadStep(
      home, EmbeddedDictionary(), qEnvironmentVariable("DARVELO_DICTIONARY").toStdString(), store,
      [&splash] { splash.ShowReindexLabel(); });
  if (!loaded.error.empty()) {
    splash.hide();
    QMessageBox::critical(nullptr, QString::fromStdU16String(kProgramTitle),
                          QString::fromStdString(loaded.error));
    return 1;
  }
  if (loaded.index_built) {
    // WriteIndexCache has written the cache; the next start loads it.
    splash.ShowReindexLabel();
    QMessageBox::information(nullptr, QStringLiteral("Selesai"),
                             QStringLiteral("Selesai me-Reindex database (hanya untuk pertama "
                                            "kali digunakan), silahkan buka kembali"));
    return 0;
  }
  const DictionaryStore& dictionary = *loaded.store;
  const LookupEngine engine(dictionary);
  LookupSession session(engine, NotFoundLogOf(home));
  const std::unique_ptr<ShellLauncher> shell = MakeDesktopShellLauncher();
  MainWindow window(session, settings, *shell, home);
  new OutputListsController(window, settings, home, examples.value().get());

  splash.Fade(false, fade);
  splash.close();
  window.show();
  instance->Listen([&window] { window.BringToForeground(); });
  // DARVELO_EXIT_AFTER_SHOW=1 ends the program once the window is shown
  // (for timing the start).
  if (qEnvironmentVariableIntValue("DARVELO_EXIT_AFTER_SHOW") != 0) {
    QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
  }
  return app.exec();
}
