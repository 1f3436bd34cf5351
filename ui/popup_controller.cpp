/*
 * Turns text copied to the clipboard, or text selected by double-click when that mode is on, into
 * lookups and brings the main window forward. Clipboard changes arrive through the clipboard's
 * watch callback, or through a polling timer when Watch returns false. Both paths end in Tick,
 * which offers text only while poll_ is enabled. The tray menu shows, disables or exits. The
 * double-click action is disabled, with a tooltip, when the selection watcher gives a reason.
 */
#include "ui/popup_controller.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

#include "lookup/lookup_session.h"
#include "platform/clipboard.h"
#include "platform/selection_watcher.h"
#include "platform/tray_icon.h"
#include "ui/main_window.h"

namespace darvelo {

PopupController::PopupController(MainWindow& window, Clipboard& clipboard,
                                 SelectionWatcher& selection, TrayIcon& tray)
    : QObject(&window), window_(window), clipboard_(clipboard), selection_(selection), tray_(tray) {
  setObjectName(QStringLiteral("PopupController"));
  clipboard_.Clear();
  fallback_ = new QTimer(this);
  fallback_->setInterval(kFallbackPollMs);
  connect(fallback_, &QTimer::timeout, this, &PopupController::Tick);
  // The timer starts only when Watch returns false, and polling() reports whether it runs.
  if (!clipboard_.Watch([this] { Tick(); })) {
    fallback_->start();
  }

  tray_.SetMenu({{"mnuShow", u"&Show", false},
                 {"mnuDisable", u"D&isable", true},
                 {"mnuPSeparator", u"", false},
                 {"mnuExit", u"E&xit", false}},
                [this](const std::string& name, bool checked) { OnTrayCommand(name, checked); });

  double_click_ = window_.findChild<QAction*>(QStringLiteral("mnuAktifkanDoubleKlik"));
  if (double_click_ != nullptr) {
    const std::u16string reason = selection_.UnavailableReason();
    if (!reason.empty()) {
      double_click_->setEnabled(false);
      double_click_->setToolTip(QString::fromStdU16String(reason));
      for (QObject* menu : double_click_->associatedObjects()) {
        if (auto* m = qobject_cast<QMenu*>(menu)) {
          // Each menu holding the action is made to show tooltips, so the reason appears there.
          m->setToolTipsVisible(true);
        }
      }
    }
    connect(double_click_, &QAction::toggled, this, &PopupController::SetDoubleClickMode);
  }
}

bool PopupController::polling() const {
  return fallback_->isActive();
}

// One look at the clipboard: on its change notice, or on the fallback timer.
void PopupController::Tick() {
  if (poll_.enabled()) {
    Offer(clipboard_.PlainText());
  }
}

void PopupController::Offer(const std::optional<std::u16string>& text) {
  // poll_.Check yields a word only for text it accepts, and otherwise nothing is looked up.
  const std::optional<std::u16string> word = poll_.Check(text);
  if (!word) {
    return;
  }
  LookupSession& session = window_.session();
  session.Lookup(session.PrepareQuery(*word), LookupOrigin::kClipboard);
  window_.BringToForeground();
}

void PopupController::OnTrayCommand(const std::string& name, bool checked) {
  if (name == "mnuShow") {
    window_.BringToForeground();
  } else if (name == "mnuDisable") {
    // The tray entry is checkable, so checked means disabled.
    poll_.SetEnabled(!checked);
    // Deliberate: a text copied while disabled is looked up on enabling,
    // as the next tick of a timer would.
    Tick();
  } else if (name == "mnuExit") {
    // Closes the main window, then ends the application's event loop.
    window_.close();
    QCoreApplication::quit();
  }
}

void PopupController::SetDoubleClickMode(bool on) {
  if (on) {
    // Selected text takes the same Offer path as clipboard text, so poll_.Check filters it too.
    selection_.Start([this](const std::u16string& text) { Offer(text); });
  } else {
    selection_.Stop();
  }
}

}  // namespace darvelo
