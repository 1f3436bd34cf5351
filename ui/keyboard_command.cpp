#include "ui/keyboard_command.h"

#include <QAction>

#include "platform/onscreen_keyboard.h"
#include "settings/app_settings.h"
#include "ui/hover_word.h"
#include "ui/keyboard_window.h"
#include "ui/main_window.h"
#include "ui/search_box.h"

namespace darvelo {

KeyboardCommand::KeyboardCommand(MainWindow& window, AppSettings& settings,
                                 OnScreenKeyboard& system_keyboard)
    : QObject(&window), window_(window), settings_(settings), system_keyboard_(system_keyboard) {
  setObjectName(QStringLiteral("KeyboardCommand"));
  for (const char* name : {"Keyboard", "mnuVirtualKeyboard"}) {
    if (auto* action = window_.findChild<QAction*>(QString::fromLatin1(name))) {
      connect(action, &QAction::triggered, this, &KeyboardCommand::OpenVirtualKeyboard);
    }
  }
  // While the system's keyboard is up, a mouse move over a pane must not
  // take the focus from where its keys go.
  if (auto* hover = window_.findChild<HoverWordTracker*>()) {
    hover->SetKeyboardShown([this] { return system_keyboard_.IsShown(); });
  }
}

void KeyboardCommand::OpenVirtualKeyboard() {
  if (settings_.Get(setting_keys::kUseSystemKeyboard) && system_keyboard_.Start()) {
    window_.search_box()->setFocus();
    return;
  }
  // Deliberate: without the system's keyboard the command still gives a
  // keyboard, our own.
  if (keyboard_ != nullptr) {
    keyboard_->raise();
    return;
  }
  keyboard_ = new KeyboardWindow(window_.session(), &window_);
  keyboard_->setAttribute(Qt::WA_DeleteOnClose);
  keyboard_->setWindowModality(Qt::WindowModal);
  connect(keyboard_, &QDialog::finished, this, [this] { window_.search_box()->setFocus(); });
  keyboard_->show();
}

}  // namespace darvelo
