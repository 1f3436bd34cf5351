#include "lookup/search_history.h"

namespace darvelo {

void SearchHistory::Record(const std::u16string& text) {
  // Deliberate: a list of one empty entry counts as nothing recorded, also
  // when that empty entry was itself a recorded empty query.
  if (entries_.size() == 1 && entries_[0].empty()) {
    entries_[0] = text;
    return;
  }
  if (entries_.size() >= kMaxEntries) {
    return;
  }
  // AddToHistory: after the current entry; the later ones follow it.
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, text);
  ++position_;
}

const std::u16string& SearchHistory::Back() {
  if (CanGoBack()) {
    --position_;
  }
  return entries_[position_];
}

const std::u16string& SearchHistory::Forward() {
  if (CanGoForward()) {
    ++position_;
  }
  return entries_[position_];
}

}  // namespace darvelo
