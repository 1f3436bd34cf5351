#pragma once

#include <optional>
#include <string>

#include <QObject>

#include "ui/clipboard_poll.h"

class QAction;
class QTimer;

namespace darvelo {

class Clipboard;
class MainWindow;
class SelectionWatcher;
class TrayIcon;

// How often the clipboard is looked at where the platform does not say
// when it changes.
inline constexpr int kFallbackPollMs = 500;

// The clipboard pop-up: a new short Arabic text copied in any program is
// looked up and the main window comes to the front. Also the tray icon's
// menu and the double-click mode, in which another program's selection
// counts as copied. Everything passed in must outlive the controller.
class PopupController : public QObject {
  Q_OBJECT

 public:
  // Empties the clipboard (a text copied before the start is never looked
  // up) and starts watching it.
  PopupController(MainWindow& window, Clipboard& clipboard, SelectionWatcher& selection,
                  TrayIcon& tray);

  const ClipboardPoll& poll() const { return poll_; }
  // True while the clipboard is looked at on a timer instead of on notice.
  bool polling() const;

 private:
  void Tick();
  void Offer(const std::optional<std::u16string>& text);
  void OnTrayCommand(const std::string& name, bool checked);
  void SetDoubleClickMode(bool on);

  MainWindow& window_;
  Clipboard& clipboard_;
  SelectionWatcher& selection_;
  TrayIcon& tray_;
  ClipboardPoll poll_;
  QTimer* fallback_ = nullptr;
  QAction* double_click_ = nullptr;  // mnuAktifkanDoubleKlik
};

}  // namespace darvelo
