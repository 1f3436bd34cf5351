/*
 * Keeps the bookmark entries, a cursor and the last bookmarked text; Add, Clear, Previous, Next
 * and Choose move these three, and CekBookMark derives the toolbar's enabled states from them.
 */
#include "lookup/bookmark_list.h"

namespace darvelo {

BookmarkList::Commands BookmarkList::CekBookMark(const std::u16string& box_text) const {
  Commands c;
  // Adding the same text twice in a row is disabled, and after Clear an empty box is disabled too.
  c.add = box_text != last_bookmarked_;
  c.clear = c.previous = c.next = c.show = !empty();
  return c;
}

void BookmarkList::Add(const std::u16string& box_text) {
  if (empty()) {
    entries_.front() = box_text;
  } else {
    entries_.push_back(box_text);
  }
  last_bookmarked_ = box_text;
}

void BookmarkList::Clear() {
  entries_.assign(1, std::u16string());
  position_ = 0;
  last_bookmarked_.clear();
}

std::u16string BookmarkList::Previous() {
  position_ = position_ == 0 ? entries_.size() - 1 : position_ - 1;
  return entries_[position_];
}

std::u16string BookmarkList::Next() {
  position_ = position_ + 1 >= entries_.size() ? 0 : position_ + 1;
  return entries_[position_];
}

std::u16string BookmarkList::Choose(std::size_t index) {
  if (index >= entries_.size()) {
    return {};
  }
  position_ = index;
  return entries_[index];
}

}  // namespace darvelo
