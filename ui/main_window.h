#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <QMainWindow>

#include "dictionary/program_paths.h"
#include "lookup/lookup_session.h"
#include "render/modif_huruf_arab.h"
#include "settings/app_settings.h"
#include "settings/display_settings.h"
#include "ui/result_panes.h"
#include "ui/window_actions.h"

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QSystemTrayIcon;
class QTextEdit;

namespace darvelo {

class HoverWordTracker;
class SearchBox;
class ShellLauncher;

// The program title: the caption of the main window and of the tray icon.
inline constexpr char16_t kProgramTitle[] = u"Darvelo v3.0";
inline constexpr char16_t kGreeting[] = u"أهلا وسهلا بكم إلى المعجم الآلي";

// The main window's own flags; the lookup state is the session's.
struct WindowState {
  bool double_clicked = false;    // DoubleClicked
  bool pane_button_down = false;  // PaneButtonDown
  int current_help_context = 0;   // CurrentHelpContext
};

// frmMain: the search box, the toolbar, the menus, the two result panes
// with their splitter and the status bar. Every lookup goes through the
// LookupSession, whoever starts it; the window shows each one it hears of.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Everything passed in must outlive the window. `home` holds the program
  // folders (help pages in data_dir).
  MainWindow(LookupSession& session, AppSettings& settings, ShellLauncher& shell, ProgramPaths home,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window's half of Terjemahkan: the search box text looked up through
  // the session; ShowLookup then shows it.
  void Terjemahkan(LookupOrigin origin);
  void SelectView(View view);
  void GabungFiilNonFiil();
  void EnableHistoryCommands();
  // Unless the lookup came from the list itself, the list is rebuilt.
  void RefillSearchList(bool picked_from_list = false);
  void EnableDisableSalin();
  // Back and forward in the search history.
  void HistoryBack();
  void HistoryForward();
  // Restores, raises and activates the window (a second start asked).
  void BringToForeground();

  const WindowState& state() const { return state_; }
  const SearchHistory& history() const { return session_.history(); }
  LookupSession& session() const { return session_; }
  int view_mode() const { return static_cast<int>(session_.view()); }
  bool merged_view() const { return session_.merged_view(); }
  SearchBox* search_box() const { return cmb_cari_; }
  ResultPanes* panes() const { return panes_; }
  QString StatusText() const;
  // DisplaySettings in use; the options window puts a chosen font or colour
  // here at once, used by the next rendering and stored only by OK or Apply.
  const DisplaySettings& display_settings() const { return display_settings_; }
  void UseDisplaySettings(const DisplaySettings& display) { display_settings_ = display; }
  // A notice in the status panel, where the user sees it (until the next
  // lookup writes its counts there).
  void ShowNotice(const QString& text);

 signals:
  // A double click on a number from 5000 up: the picture window (5000) or
  // the example sentence of that number.
  void NumberDoubleClicked(qint64 number);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectActions();
  void BuildCentral();
  void BuildStatusBar();
  void BuildTrayIcon();
  void RestoreSettings();
  void PlaceOnScreen(QSize size, std::optional<QPoint> frame_position);
  void KeepFirstLineVisible();
  void SaveSettings();
  void UpdatePaneMetrics();

  void StepHistory(bool forward);
  // Renders a lookup of the session, whoever started it.
  void ShowLookup(const SessionLookup& lookup);
  void ShowMergeState();
  void ApplyDisplaySettings(const DisplaySettings& display);
  void ShowReadings(const SessionLookup& lookup);
  void OnReadingChosen(QListWidgetItem* item);
  void OnEnter();
  void OnListChosen();
  void OnPaneDoubleClicked(Pane pane);
  void OnPaneMouseUp(Pane pane, Qt::MouseButton button, QPoint global_pos);
  void LookUpWordItem(const QString& caption);
  void ShowPane(QTextEdit* pane, const std::u16string& text);
  void OpenHelpTopic(int topic);
  void SetLatinInput(bool latin);

  QAction* Action(const char* name) const;

  LookupSession& session_;
  AppSettings& settings_;
  ShellLauncher& shell_;
  ProgramPaths home_;
  DisplaySettings display_settings_;
  WindowState state_;
  bool not_found_log_error_shown_ = false;

  SearchBox* cmb_cari_ = nullptr;
  ResultPanes* panes_ = nullptr;
  QListWidget* lst_bacaan_ = nullptr;  // other readings and did-you-mean
  HoverWordTracker* hover_ = nullptr;  // HoveredWord
  QLabel* sb_time_ = nullptr;
  QLabel* sb_date_ = nullptr;
  QLabel* sb_status_ = nullptr;
  WindowActions actions_;
  RenderMode render_mode_ = RenderMode::kNormal;  // Pencarian Cepat: quick
  QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace darvelo
