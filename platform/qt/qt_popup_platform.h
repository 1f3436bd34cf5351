#pragma once

#include <memory>

#include "platform/clipboard.h"
#include "platform/onscreen_keyboard.h"
#include "platform/selection_watcher.h"
#include "platform/tray_icon.h"

class QSystemTrayIcon;

namespace darvelo {

// QClipboard's CLIPBOARD mode; change notices are trusted on X11 (XFixes).
std::unique_ptr<Clipboard> MakeQtClipboard();

// QClipboard's PRIMARY selection (X11 only); another program's change is
// read once the selection has stopped changing for a moment.
std::unique_ptr<SelectionWatcher> MakeQtSelectionWatcher();

// Gives `icon` (may be null: no notification area) its right-click menu;
// the icon must outlive the result.
std::unique_ptr<TrayIcon> MakeQtTrayIcon(QSystemTrayIcon* icon);

// onboard, found on the PATH; stopped when the result is destroyed.
std::unique_ptr<OnScreenKeyboard> MakeOnboardKeyboard();

}  // namespace darvelo
