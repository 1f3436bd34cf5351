#pragma once

#include <functional>
#include <string>

namespace darvelo {

// The text another program has selected (on X11 the PRIMARY selection: a
// word double-clicked anywhere becomes it), reported without touching the
// user's clipboard.
class SelectionWatcher {
 public:
  virtual ~SelectionWatcher() = default;

  // Empty when selections of other programs can be watched; else why not,
  // in words for the user.
  virtual std::u16string UnavailableReason() const = 0;

  // `selected` runs on the UI thread with the new text each time another
  // program changes its selection; selections of this program are skipped.
  virtual void Start(std::function<void(const std::u16string&)> selected) = 0;
  virtual void Stop() = 0;
  virtual bool running() const = 0;
};

}  // namespace darvelo
