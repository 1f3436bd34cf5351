#pragma once

#include <functional>
#include <string>

#include "platform/selection_watcher.h"

namespace darvelo {

// Another program's selection, set by the test with Select().
class FakeSelectionWatcher : public SelectionWatcher {
 public:
  std::u16string UnavailableReason() const override { return reason; }
  void Start(std::function<void(const std::u16string&)> selected) override {
    selected_ = std::move(selected);
    ++starts;
  }
  void Stop() override { selected_ = nullptr; }
  bool running() const override { return static_cast<bool>(selected_); }

  // Reported only while started, as the real watcher does.
  void Select(const std::u16string& text) {
    if (selected_) {
      selected_(text);
    }
  }

  std::u16string reason;  // empty: available
  int starts = 0;

 private:
  std::function<void(const std::u16string&)> selected_;
};

}  // namespace darvelo
