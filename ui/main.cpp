// darvelo: the desktop dictionary.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QMessageBox>

#include "dictionary/dictionary_loader.h"
#include "dictionary/file_io.h"
#include "lookup/lookup_engine.h"
#include "platform/qt/qt_platform.h"
#include "render/font_substitution.h"
#include "resources/embedded_dictionary.h"
#include "settings/app_settings.h"
#include "settings/qt_settings_store.h"
#include "ui/main_window.h"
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
  if (!FindFileNoCase(home, kIndexCacheFile)) {
    splash.ShowReindexLabel();
  }
  LoadRequest request;
  request.home = home;
  request.dictionary_text = EmbeddedDictionary();
  // DARVELO_DICTIONARY names another dictionary text (for measuring with a
  // dictionary of the real size).
  std::string other_dictionary;
  if (const char* path = std::getenv("DARVELO_DICTIONARY"); path != nullptr && *path != '\0') {
    Result<std::string> bytes = ReadFileBytes(path);
    if (!bytes.ok()) {
      splash.hide();
      QMessageBox::critical(nullptr, QString::fromStdU16String(kProgramTitle),
                            QString::fromStdString(bytes.error().Text()));
      return 1;
    }
    other_dictionary = std::move(bytes).value();
    request.dictionary_text = other_dictionary;
  }
  Result<LoadOutcome> loaded = LoadDictionary(request, store);
  if (!loaded.ok()) {
    splash.hide();
    QMessageBox::critical(nullptr, QString::fromStdU16String(kProgramTitle),
                          QString::fromStdString(loaded.error().Text()));
    return 1;
  }
  if (loaded.value().index_built) {
    // WriteIndexCache: the cache is written; the next start loads it.
    splash.ShowReindexLabel();
    QMessageBox::information(nullptr, QStringLiteral("Selesai"),
                             QStringLiteral("Selesai me-Reindex database (hanya untuk pertama "
                                            "kali digunakan), silahkan buka kembali"));
    return 0;
  }
  const std::unique_ptr<DictionaryStore> dictionary = std::move(loaded.value().store);
  std::string().swap(other_dictionary);  // the store holds everything now
  const LookupEngine engine(*dictionary);
  const std::unique_ptr<ShellLauncher> shell = MakeDesktopShellLauncher();
  MainWindow window(engine, settings, *shell, home);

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
