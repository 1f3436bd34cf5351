#pragma once

#include <functional>
#include <optional>
#include <string>

namespace darvelo {

// The system clipboard (on X11 the CLIPBOARD selection).
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // The clipboard's text in the plain-text format; nullopt when it holds no
  // plain text or cannot be read now.
  virtual std::optional<std::u16string> PlainText() = 0;
  virtual void Clear() = 0;

  // `changed` runs on the UI thread whenever the clipboard's content changes,
  // whoever changed it. False when the platform sends no such notice for
  // other programs' changes: the caller must then poll.
  virtual bool Watch(std::function<void()> changed) = 0;
};

}  // namespace darvelo
