#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace darvelo {

// The file of tips, looked up in the program's data folder without regard
// to case.
inline constexpr char kTipsFileName[] = "TIPOFDAY.TXT";

// Shown when the tips file is missing.
inline constexpr char16_t kTipsFileMissing[] =
    u"That the TIPOFDAY.TXT file was not found? \r\n\r\n"
    u"Create a text file named TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in "
    u"the same directory as the application. ";
// Shown when the file holds no tip at all.
inline constexpr char16_t kTipsFileEmpty[] =
    u"Berkas TIPOFDAY.TXT kosong: belum ada tip yang dapat ditampilkan. Tulislah satu tip per "
    u"baris di dalamnya.";

// A tip longer than this is cut (with "..."), so a broken file cannot
// flood the tip window.
constexpr std::size_t kMaxTipLength = 1000;

// The lines of a tips file (Windows-1256): CR LF, LF or a CR alone ends a
// line; an empty line is an empty tip; a line end at the very end of the
// file starts no further tip. Control characters other than TAB become
// spaces; a tip longer than kMaxTipLength is cut.
std::vector<std::u16string> ParseTips(std::string_view bytes);

// The tip window's list: Tips and CurrentTip. No widgets.
class TipList {
 public:
  // LoadTips for the tips file in `folder`: false when there is no such
  // file. A file that cannot be read leaves `error` with the reason (and
  // returns false). On success the first tip is current.
  bool LoadTips(const std::filesystem::path& folder, std::string* error = nullptr);
  // The tips given directly, the first one current.
  void SetTips(std::vector<std::u16string> tips);

  // NextTip: one on, from the last back to the first.
  void NextTip();

  // CurrentTip: one-based; 0 before the first tip is shown.
  int current_tip() const { return current_tip_; }
  const std::vector<std::u16string>& tips() const { return tips_; }
  // The tip shown now, or nullptr when there is none.
  const std::u16string* Current() const;

 private:
  std::vector<std::u16string> tips_;
  int current_tip_ = 0;
};

}  // namespace darvelo
