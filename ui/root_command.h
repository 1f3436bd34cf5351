#pragma once

#include <optional>
#include <string>
#include <utility>

#include <QObject>
#include <QPoint>

#include "ui/result_panes.h"

class QAction;

namespace darvelo {

class MainWindow;

// Kata Seakar (Tools menu, the panes' right-click menu, Ctrl+R): looks up
// the root of the entry under the right click, or else of the first entry
// shown, as the root query "ك ت ب" through the window's session, so the
// history records it and the window shows it like any lookup. Adds its
// action "mnuKataSeakar" to the window's menus; `window` must outlive it.
class RootCommand : public QObject {
  Q_OBJECT

 public:
  explicit RootCommand(MainWindow& window);

  // The root query the command would look up now, or nullopt (nothing
  // shown, or the entry has no root).
  std::optional<std::u16string> Query() const;
  // Runs the command; says in the status bar when there is no root.
  void Run();

  QAction* action() const { return action_; }

 private:
  void RememberRightClick(Pane pane, Qt::MouseButton button, QPoint global_pos);

  MainWindow& window_;
  QAction* action_ = nullptr;
  // The line right-clicked while the panes' menu is open.
  std::optional<std::pair<Pane, int>> clicked_line_;
};

}  // namespace darvelo
