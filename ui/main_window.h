#pragma once

#include <filesystem>
#include <string>

#include <QMainWindow>

#include "lookup/lookup_engine.h"
#include "render/modif_huruf_arab.h"
#include "settings/app_settings.h"
#include "settings/display_settings.h"
#include "ui/result_panes.h"
#include "ui/search_history.h"
#include "ui/window_actions.h"

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;
class QTextEdit;

namespace darvelo {

class SearchBox;
class ShellLauncher;

// The program title: the caption of the main window and of the tray icon.
inline constexpr char16_t kProgramTitle[] = u"Darvelo v3.0";
inline constexpr char16_t kGreeting[] = u"أهلا وسهلا بكم إلى المعجم الآلي";

// The main window's shared flags, read and set by several commands.
struct WindowState {
  bool history_navigating = false;  // HistoryNavigating
  bool picked_from_list = false;    // PickedFromList
  bool merged_view = false;         // MergedView
  bool isim_view_hint = false;      // IsimViewHint
  bool fiil_view_hint = false;      // FiilViewHint
  bool double_clicked = false;      // DoubleClicked
  bool pane_button_down = false;    // PaneButtonDown
  bool ignore_hamza_shadda = true;  // IgnoreHamzaShadda: true at every start
  int view_mode = 0;                // ViewMode
  int current_help_context = 0;     // CurrentHelpContext
};

// frmMain: the search box, the toolbar, the menus, the two result panes
// with their splitter and the status bar. Every lookup goes through
// Terjemahkan; the lookup rules themselves are the engine's.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Everything passed in must outlive the window. `home` is the program
  // folder (help pages, the not-found log).
  MainWindow(const LookupEngine& engine, AppSettings& settings, ShellLauncher& shell,
             std::filesystem::path home, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The window's half of Terjemahkan: read the search box, ask the engine,
  // render the panes, write the status bar, choose the view, log.
  void Terjemahkan();
  void SelectView(int index);
  void GabungFiilNonFiil();
  void EnableHistoryCommands();
  void RefillSearchList();
  void EnableDisableSalin();
  // Back and forward in the search history.
  void HistoryBack();
  void HistoryForward();
  // Restores, raises and activates the window (a second start asked).
  void BringToForeground();

  const WindowState& state() const { return state_; }
  const SearchHistory& history() const { return history_; }
  SearchBox* search_box() const { return cmb_cari_; }
  ResultPanes* panes() const { return panes_; }
  QString StatusText() const;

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
  void SaveSettings();
  void UpdatePaneMetrics();

  void StepHistory(bool forward);
  void OnEnter();
  void OnListChosen();
  void OnPaneDoubleClicked(Pane pane);
  void OnPaneMouseUp(Pane pane, Qt::MouseButton button, QPoint global_pos);
  void LookUpWordItem(const QString& caption);
  void ShowPane(QTextEdit* pane, const std::u16string& text);
  void OpenHelpTopic(int topic);
  void SetLatinInput(bool latin);
  // Commands that other parts of the program provide.
  void NotAvailableYet();

  QAction* Action(const char* name) const;

  const LookupEngine& engine_;
  AppSettings& settings_;
  ShellLauncher& shell_;
  std::filesystem::path home_;
  bool log_failure_shown_ = false;  // the not-found log's failure is said once
  DisplaySettings display_settings_;
  WindowState state_;
  SearchHistory history_;

  SearchBox* cmb_cari_ = nullptr;
  ResultPanes* panes_ = nullptr;
  QLabel* sb_time_ = nullptr;
  QLabel* sb_date_ = nullptr;
  QLabel* sb_status_ = nullptr;
  WindowActions actions_;
  RenderMode render_mode_ = RenderMode::kNormal;  // Pencarian Cepat: quick
  QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace darvelo
