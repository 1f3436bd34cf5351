#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace darvelo {

// A pattern of the Indonesian search: "*" any run of characters, "?" one
// character, "#" one ASCII digit, "[list]" one character of the list (ranges
// such as a-z compare code points), "[!list]" one character not in it;
// everything else matches itself, case-sensitively. The whole text must
// match the whole pattern. Characters are code points.
//
// A malformed pattern (a "[" without its "]", a descending range such as
// [z-a]) matches nothing. Every token but a star takes exactly one
// character, so the pieces between stars can each be placed at their
// earliest fit: matching never backtracks. A list is a set of sorted,
// separate ranges, searched by halving, however long it was written.
class Pattern {
 public:
  explicit Pattern(std::u16string_view pattern);

  bool valid() const { return valid_; }
  bool Matches(std::u16string_view text) const;

 private:
  enum class Kind { kLiteral, kAny, kDigit, kStar, kList };
  struct Range {
    char32_t low, high;
  };
  struct Token {
    Kind kind;
    char32_t literal = 0;
    bool negated = false;
    std::size_t first_range = 0, range_count = 0;
    // For a long list: its bits for U+0000..U+FFFF in bitmaps_, from here.
    std::size_t bitmap = kNoBitmap;
  };
  static constexpr std::size_t kNoBitmap = static_cast<std::size_t>(-1);
  // Lists of at least this many ranges get a bitmap of the BMP (8 KiB): a
  // pasted list of thousands of letters then costs one bit test a character.
  // At most eight such bitmaps a pattern: building one costs up to 64 Ki
  // steps, and later lists do well enough by halving.
  static constexpr std::size_t kBitmapRanges = 512;
  static constexpr std::size_t kMaxBitmapWords = 8 * 0x10000 / 64;

  // A run of tokens between stars: [begin, end) of tokens_.
  struct Segment {
    std::size_t begin, end;
    std::size_t size() const { return end - begin; }
  };

  // Sorts the ranges of the list that starts at `first` (the last list of
  // ranges_) and merges those that overlap or touch; returns their count.
  std::size_t MergeRanges(std::size_t first);
  // The bitmap of the list whose ranges start at `first`; its position.
  std::size_t BuildBitmap(std::size_t first, std::size_t count);
  void BuildSegments();
  bool MatchesOne(const Token& token, char32_t c) const;
  template <typename Char>
  bool SegmentMatchesAt(const Segment& segment, const Char* text) const;
  template <typename Char>
  bool MatchCodePoints(const Char* text, std::size_t size) const;

  std::vector<Token> tokens_;
  std::vector<Range> ranges_;
  std::vector<std::uint64_t> bitmaps_;
  std::vector<Segment> segments_;
  bool has_star_ = false;
  bool leading_star_ = false;
  bool trailing_star_ = false;
  bool valid_ = true;
};

// Convenience for a single match.
bool MatchesPattern(std::u16string_view text, std::u16string_view pattern);

}  // namespace darvelo
