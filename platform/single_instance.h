#pragma once

#include <functional>

namespace darvelo {

// One running program per user. The first start listens; a later start
// asks the running one to come to the front and then ends.
class SingleInstance {
 public:
  virtual ~SingleInstance() = default;

  // True when another instance answered and was asked to come forward
  // (this start should end); false when this is the only instance.
  virtual bool ActivateRunning() = 0;

  // Starts listening; `activate` runs on the UI thread whenever a later
  // start asks this instance to come forward.
  virtual void Listen(std::function<void()> activate) = 0;
};

}  // namespace darvelo
