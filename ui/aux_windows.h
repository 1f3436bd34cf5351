#pragma once

#include <memory>

#include <QObject>

#include "dictionary/program_paths.h"

namespace darvelo {

class AppSettings;
class FontColorChooser;
class LookupSession;
class MainWindow;
class ShellLauncher;

// Connects the main window's commands for the options window (Tools menu
// "mnuOption" and the toolbar's "Properties") and the about box
// ("mnuAboutTolvex"), and opens the tip of the day at start. Lives as long
// as the window; everything passed in must outlive it.
class AuxWindows : public QObject {
  Q_OBJECT

 public:
  AuxWindows(MainWindow& window, AppSettings& settings, LookupSession& session,
             ShellLauncher& shell, ProgramPaths home, std::unique_ptr<FontColorChooser> chooser);
  ~AuxWindows() override;

  // The options window, modal.
  void OpenOptions();
  // The about box, modal.
  void OpenAbout();
  // Start-up: the tip window, owned by the main window and not modal, when
  // Show Tips at Startup says so; true when it was opened.
  bool ShowTipAtStartup();

 private:
  MainWindow& window_;
  AppSettings& settings_;
  LookupSession& session_;
  ShellLauncher& shell_;
  ProgramPaths home_;
  std::unique_ptr<FontColorChooser> chooser_;
};

}  // namespace darvelo
