#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/clipboard.h"

namespace darvelo {

// A clipboard in memory. Set() notifies the watcher when `notifies` is set,
// as a platform with change notices does; otherwise only a poll sees it.
class FakeClipboard : public Clipboard {
 public:
  std::optional<std::u16string> PlainText() override { return text; }
  void Clear() override {
    text.reset();
    ++clears;
  }
  bool Watch(std::function<void()> changed) override {
    changed_ = std::move(changed);
    return notifies;
  }

  void Set(std::optional<std::u16string> new_text) {
    text = std::move(new_text);
    if (notifies && changed_) {
      changed_();
    }
  }

  std::optional<std::u16string> text;  // nullopt: no plain text
  bool notifies = true;
  int clears = 0;

 private:
  std::function<void()> changed_;
};

}  // namespace darvelo
