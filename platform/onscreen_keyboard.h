#pragma once

namespace darvelo {

// The system's on-screen keyboard program (onboard on Linux).
class OnScreenKeyboard {
 public:
  virtual ~OnScreenKeyboard() = default;

  // Starts the program without waiting for it; false when it is not
  // installed or could not be started.
  virtual bool Start() = 0;
  // True while the program started here is running (its window is shown).
  virtual bool IsShown() const = 0;
};

}  // namespace darvelo
