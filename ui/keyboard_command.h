#pragma once

#include <QObject>
#include <QPointer>

#include "ui/keyboard_window.h"

namespace darvelo {

class AppSettings;
class MainWindow;
class OnScreenKeyboard;

// OpenVirtualKeyboard: the keyboard command of the menu and the toolbar.
// Starts the system's on-screen keyboard when the settings ask for it and
// it is installed; otherwise opens the program's own keyboard window.
// Everything passed in must outlive the command.
class KeyboardCommand : public QObject {
  Q_OBJECT

 public:
  KeyboardCommand(MainWindow& window, AppSettings& settings, OnScreenKeyboard& system_keyboard);

  void OpenVirtualKeyboard();
  // The program's own window while it is open, else null.
  KeyboardWindow* window() const { return keyboard_; }

 private:
  MainWindow& window_;
  AppSettings& settings_;
  OnScreenKeyboard& system_keyboard_;
  QPointer<KeyboardWindow> keyboard_;
};

}  // namespace darvelo
