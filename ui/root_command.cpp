/*
 * Adds the Kata Seakar action to the window's menus. When the action is triggered, it builds a
 * root query from the entry the user right-clicked, or else from the first entry shown, and runs
 * that query through the window's session. A right-button release on a pane records the pane and
 * line. The record is dropped after each Run and after the View menu closes; that drop is
 * deferred, so a command chosen from the menu still reads it.
 */
#include "ui/root_command.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>

#include "lookup/root_index.h"
#include "ui/main_window.h"
#include "ui/root_target.h"

namespace darvelo {

RootCommand::RootCommand(MainWindow& window) : QObject(&window), window_(window) {
  action_ = new QAction(QStringLiteral("Kata Sea&kar"), &window);
  action_->setObjectName(QStringLiteral("mnuKataSeakar"));
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  // Each menu is looked up by object name and skipped when absent.
  if (auto* tools = window.findChild<QMenu*>(QStringLiteral("mnuTool"))) {
    tools->addSeparator();
    tools->addAction(action_);
  }
  // The View menu is the panes' right-click menu.
  if (auto* view = window.findChild<QMenu*>(QStringLiteral("mnuFiil"))) {
    view->addSeparator();
    view->addAction(action_);
    // Deliberate: forgotten only after a chosen command has run.
    connect(view, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { clicked_line_.reset(); }); });
  }
  connect(window.panes(), &ResultPanes::PaneMouseUp, this, &RootCommand::RememberRightClick);
  connect(action_, &QAction::triggered, this, &RootCommand::Run);
}

void RootCommand::RememberRightClick(Pane pane, Qt::MouseButton button, QPoint global_pos) {
  if (button != Qt::RightButton) {
    return;
  }
  QTextEdit* edit = window_.panes()->pane(pane);
  const QPoint local = edit->viewport()->mapFromGlobal(global_pos);
  // cursorForPosition on viewport coordinates gives the text block under the click, which is the
  // line number EntryOnLine expects.
  clicked_line_ = std::make_pair(pane, edit->cursorForPosition(local).blockNumber());
}

std::optional<std::u16string> RootCommand::Query() const {
  const SessionLookup* last = window_.session().last();
  if (last == nullptr) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> entry =
      clicked_line_ ? EntryOnLine(*last, clicked_line_->first, clicked_line_->second)
                    : FirstEntryShown(*last);
  // A negative entry number counts as no entry.
  if (!entry || *entry < 0) {
    return std::nullopt;
  }
  const std::u16string_view root =
      window_.session().engine().store().root(static_cast<std::size_t>(*entry));
  if (root.empty()) {
    return std::nullopt;
  }
  return SpacedRoot(root);
}

void RootCommand::Run() {
  const std::optional<std::u16string> query = Query();
  // Cleared before anything else, so the next Ctrl+R without a right click uses the first entry
  // shown.
  clicked_line_.reset();
  if (!query) {
    const bool has_roots = window_.session().engine().store().has_roots();
    // The status panel of the lookups says it; no lookup runs.
    if (auto* status = window_.findChild<QLabel*>(QStringLiteral("SBStatus"))) {
      // has_roots separates an entry without a root from a dictionary with no root table at all.
      status->setText(has_roots
                          ? QStringLiteral("Kata Seakar: kosakata ini tidak memiliki akar.")
                          : QStringLiteral("Kata Seakar: kamus ini tidak memuat tabel akar."));
    }
    return;
  }
  window_.session().Lookup(*query, LookupOrigin::kTyped);
}

}  // namespace darvelo
