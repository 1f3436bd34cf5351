#pragma once

#include "platform/onscreen_keyboard.h"

namespace darvelo {

// An on-screen keyboard program that is installed or not.
class FakeOnScreenKeyboard : public OnScreenKeyboard {
 public:
  bool Start() override {
    ++start_calls;
    shown = installed;
    return installed;
  }
  bool IsShown() const override { return shown; }

  bool installed = false;
  bool shown = false;
  int start_calls = 0;
};

}  // namespace darvelo
