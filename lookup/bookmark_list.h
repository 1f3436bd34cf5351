#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace darvelo {

// The bookmarks of a run: never empty; an empty entry 0 means there are
// none. Entries may repeat. The position is the one the previous and next
// commands step from. No widgets: the toolbar and the bookmark window ask.
class BookmarkList {
 public:
  // The enabled state of the five bookmark commands (CekBookMark).
  struct Commands {
    bool add = false;       // "Bookmark"
    bool clear = false;     // "RemBook"
    bool previous = false;  // "BookMarkSebelum"
    bool next = false;      // "BookMarkSesudah"
    bool show = false;      // "ShowBook"
  };

  Commands CekBookMark(const std::u16string& box_text) const;

  // Bookmarks the search box text.
  void Add(const std::u16string& box_text);
  // Back to one empty entry; the position and the last bookmarked text too.
  void Clear();
  // Steps to the previous or next entry, wrapping around; the entry to look
  // up, or an empty text (nothing to look up) when it is empty.
  std::u16string Previous();
  std::u16string Next();
  // The bookmark window's choice: the position becomes `index`. Returns the
  // entry, or an empty text when the index is outside the list.
  std::u16string Choose(std::size_t index);

  bool empty() const { return entries_.front().empty(); }
  const std::vector<std::u16string>& entries() const { return entries_; }
  std::size_t position() const { return position_; }
  const std::u16string& last_bookmarked() const { return last_bookmarked_; }

 private:
  std::vector<std::u16string> entries_{std::u16string()};
  std::size_t position_ = 0;
  std::u16string last_bookmarked_;
};

}  // namespace darvelo
