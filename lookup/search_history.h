#pragma once

#include <string>
#include <vector>

namespace darvelo {

// The queries looked up since the program started, with a current
// position. Never empty: it starts as one empty entry, which means nothing
// has been recorded yet. Lives in memory for one run.
class SearchHistory {
 public:
  // The 16-bit position of the window limits the list to this many entries.
  static constexpr std::size_t kMaxEntries = 32767;

  // Records a search box text: the first record fills the empty entry;
  // later ones are inserted right after the position (AddToHistory), which
  // then moves onto them. Later entries are kept. A full list records
  // nothing more.
  void Record(const std::u16string& text);

  // The position moves one back or forward; returns the entry there.
  // Callers check CanGoBack / CanGoForward first (the commands are disabled
  // otherwise); at a bound the position stays.
  const std::u16string& Back();
  const std::u16string& Forward();

  bool CanGoBack() const { return position_ > 0; }
  bool CanGoForward() const { return position_ + 1 < entries_.size(); }

  const std::vector<std::u16string>& entries() const { return entries_; }
  std::size_t position() const { return position_; }

 private:
  std::vector<std::u16string> entries_{std::u16string()};
  std::size_t position_ = 0;
};

}  // namespace darvelo
