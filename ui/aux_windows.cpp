/*
 * Connects main-window actions, found by object name, to the options window and the about box, and
 * opens the tip window at start. It is parented to the main window, so Qt deletes it with the
 * window. It owns the font/colour chooser that it lends to each options window.
 */
#include "ui/aux_windows.h"

#include <QAction>

#include "lookup/lookup_session.h"
#include "settings/app_settings.h"
#include "ui/about_box.h"
#include "ui/font_color_chooser.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/search_box.h"
#include "ui/tip_window.h"

namespace darvelo {

AuxWindows::AuxWindows(MainWindow& window, AppSettings& settings, LookupSession& session,
                       ShellLauncher& shell, ProgramPaths home,
                       std::unique_ptr<FontColorChooser> chooser)
    : QObject(&window),
      window_(window),
      settings_(settings),
      session_(session),
      shell_(shell),
      home_(std::move(home)),
      chooser_(std::move(chooser)) {
  for (const char* name : {"mnuOption", "Properties"}) {
    // An action absent from the window is skipped silently, which leaves that command unconnected.
    if (auto* action = window_.findChild<QAction*>(QString::fromLatin1(name))) {
      connect(action, &QAction::triggered, this, &AuxWindows::OpenOptions);
    }
  }
  if (auto* about = window_.findChild<QAction*>(QStringLiteral("mnuAboutTolvex"))) {
    connect(about, &QAction::triggered, this, &AuxWindows::OpenAbout);
  }
}

AuxWindows::~AuxWindows() = default;

void AuxWindows::OpenOptions() {
  OptionsHost host;
  // The host callbacks read and apply the main window's live settings. They capture this, which
  // outlives the stack-held options window.
  host.display = [this] { return window_.display_settings(); };
  host.use_display = [this](const DisplaySettings& d) { window_.UseDisplaySettings(d); };
  host.search_text = [this] { return window_.search_box()->Text(); };
  OptionsWindow options(settings_, session_, *chooser_, std::move(host), &window_);
  options.exec();
}

void AuxWindows::OpenAbout() {
  AboutBox about(session_.engine().store(), shell_, home_, &window_);
  about.exec();
}

bool AuxWindows::ShowTipAtStartup() {
  if (!settings_.Get(setting_keys::kShowTipsAtStartup)) {
    return false;
  }
  // Parented to the main window, which deletes it; nothing here keeps the pointer.
  auto* tip = new TipWindow(settings_, home_.data_dir, &window_);
  tip->show();
  return true;
}

}  // namespace darvelo
