/*
 * Compiles a wildcard pattern once into tokens, then matches texts against it without
 * backtracking. The constructor turns the pattern's code points into tokens. Each list's ranges
 * are collected into the shared ranges_ vector, sorted and merged, and long lists also get a BMP
 * bitmap in bitmaps_. BuildSegments then cuts the tokens at stars into segments. Matches checks
 * the anchored first and last segments and places each middle segment at its earliest fit, working
 * on UTF-16 units directly unless the text holds a surrogate.
 */
#include "lookup/pattern_match.h"

#include <algorithm>
#include <iterator>

#include "dictionary/text_util.h"

namespace darvelo {
namespace {

// Reads the code point at `i` and advances `i` past it.
char32_t NextCodePoint(std::u16string_view s, std::size_t& i) {
  // A high surrogate followed by a low one gives one code point, e.g. D83D DE00 gives 0x10000 +
  // (0x3D << 10) + 0x200 = 0x1F600; an unpaired surrogate is returned as itself.
  const char16_t c = s[i++];
  if (IsHighSurrogate(c) && i < s.size() && IsLowSurrogate(s[i])) {
    const char16_t low = s[i++];
    return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (low - 0xDC00);
  }
  return c;
}

std::u32string CodePoints(std::u16string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    out.push_back(NextCodePoint(s, i));
  }
  return out;
}

}  // namespace

Pattern::Pattern(std::u16string_view pattern) {
  const std::u32string p = CodePoints(pattern);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char32_t c = p[i];
    if (c == U'*') {
      // Runs of stars are one star.
      if (tokens_.empty() || tokens_.back().kind != Kind::kStar) {
        tokens_.push_back(Token{Kind::kStar});
      }
    } else if (c == U'?') {
      tokens_.push_back(Token{Kind::kAny});
    } else if (c == U'#') {
      tokens_.push_back(Token{Kind::kDigit});
    } else if (c == U'[') {
      // The list is read from just after '['. An optional '!' negates it, then come single
      // characters or low-high ranges up to the first ']'; a '-' at the start or just before ']'
      // is a plain member.
      std::size_t j = i + 1;
      Token token{Kind::kList};
      if (j < p.size() && p[j] == U'!') {
        token.negated = true;
        ++j;
      }
      // The token's ranges are the tail of ranges_ from here on, so MergeRanges can sort and
      // shrink this list alone.
      token.first_range = ranges_.size();
      while (j < p.size() && p[j] != U']') {
        char32_t low = p[j];
        char32_t high = low;
        if (j + 2 < p.size() && p[j + 1] == U'-' && p[j + 2] != U']') {
          high = p[j + 2];
          j += 2;
          // A descending range such as z-a makes the whole pattern invalid, so Matches returns
          // false for every text.
          if (high < low) {
            valid_ = false;
            return;
          }
        }
        ranges_.push_back(Range{low, high});
        ++j;
      }
      // Reaching the end without a ']' also makes the pattern invalid.
      if (j >= p.size()) {
        valid_ = false;
        return;
      }
      token.range_count = MergeRanges(token.first_range);
      // Example: 600 letters with no two adjacent stay 600 ranges and get a bitmap while fewer
      // than eight exist; [a-z] is one range and is searched by halving.
      if (token.range_count >= kBitmapRanges && bitmaps_.size() < kMaxBitmapWords) {
        token.bitmap = BuildBitmap(token.first_range, token.range_count);
      }
      // Deliberate: "[]" stands for no character at all.
      if (token.range_count > 0 || token.negated) {
        tokens_.push_back(token);
      }
      // i moves to the ']', and the loop's ++i steps past it.
      i = j;
    } else {
      Token token{Kind::kLiteral};
      token.literal = c;
      tokens_.push_back(token);
    }
  }
  BuildSegments();
}

std::size_t Pattern::MergeRanges(std::size_t first) {
  const auto begin = ranges_.begin() + static_cast<std::ptrdiff_t>(first);
  // Sorting by low lets one pass merge: each range either extends the last kept range or starts a
  // new one. Example: [d-fa-c] sorts to a-c, d-f; d is c+1, so the two become a-f and the count is
  // 1.
  std::sort(begin, ranges_.end(), [](const Range& a, const Range& b) { return a.low < b.low; });
  std::size_t out = first;
  for (std::size_t r = first; r < ranges_.size(); ++r) {
    // Ranges that touch merge too ([a-cd] is [a-d]); code points end at
    // U+10FFFF, so high + 1 cannot wrap.
    if (out > first && ranges_[r].low <= ranges_[out - 1].high + 1) {
      ranges_[out - 1].high = std::max(ranges_[out - 1].high, ranges_[r].high);
    } else {
      ranges_[out++] = ranges_[r];
    }
  }
  ranges_.resize(out);
  return out - first;
}

std::size_t Pattern::BuildBitmap(std::size_t first, std::size_t count) {
  // 1024 words of 64 bits cover U+0000..U+FFFF; a range reaching past U+FFFF is set only up to
  // U+FFFF, and MatchesOne uses the ranges for higher code points.
  constexpr std::size_t kWords = 0x10000 / 64;
  const std::size_t at = bitmaps_.size();
  bitmaps_.resize(at + kWords, 0);
  for (std::size_t r = first; r < first + count; ++r) {
    for (char32_t c = ranges_[r].low; c <= ranges_[r].high && c < 0x10000; ++c) {
      bitmaps_[at + c / 64] |= std::uint64_t{1} << (c % 64);
    }
  }
  return at;
}

void Pattern::BuildSegments() {
  std::size_t begin = 0;
  // k runs one past the end so that the last segment is closed; with runs of stars collapsed, only
  // a leading or trailing star leaves an empty piece, which is skipped.
  for (std::size_t k = 0; k <= tokens_.size(); ++k) {
    if (k == tokens_.size() || tokens_[k].kind == Kind::kStar) {
      if (k > begin) {
        segments_.push_back(Segment{begin, k});
      }
      begin = k + 1;
    }
  }
  has_star_ = false;
  for (const Token& t : tokens_) {
    has_star_ = has_star_ || t.kind == Kind::kStar;
  }
  leading_star_ = !tokens_.empty() && tokens_.front().kind == Kind::kStar;
  trailing_star_ = !tokens_.empty() && tokens_.back().kind == Kind::kStar;
}

bool Pattern::MatchesOne(const Token& token, char32_t c) const {
  switch (token.kind) {
    case Kind::kLiteral:
      return c == token.literal;
    case Kind::kAny:
      return true;
    case Kind::kDigit:
      return c >= U'0' && c <= U'9';
    case Kind::kList: {
      // The bitmap answers only BMP code points; a code point above U+FFFF uses the ranges even
      // when the list has a bitmap.
      if (token.bitmap != kNoBitmap && c < 0x10000) {
        const bool in = (bitmaps_[token.bitmap + c / 64] >> (c % 64)) & 1;
        return in != token.negated;
      }
      // The list's ranges are sorted and apart: the last one starting at or
      // below `c` is the only one that can hold it.
      const auto begin = ranges_.begin() + static_cast<std::ptrdiff_t>(token.first_range);
      const auto end = begin + static_cast<std::ptrdiff_t>(token.range_count);
      // upper_bound finds the first range whose low is above c.
      const auto after =
          std::upper_bound(begin, end, c, [](char32_t v, const Range& r) { return v < r.low; });
      const bool in = after != begin && c <= std::prev(after)->high;
      return in != token.negated;
    }
    case Kind::kStar:
      // Segments hold no star tokens, so this case is never reached during matching.
      break;
  }
  return false;
}

template <typename Char>
bool Pattern::SegmentMatchesAt(const Segment& segment, const Char* text) const {
  for (std::size_t k = 0; k < segment.size(); ++k) {
    if (!MatchesOne(tokens_[segment.begin + k], static_cast<char32_t>(text[k]))) {
      return false;
    }
  }
  return true;
}

template <typename Char>
bool Pattern::MatchCodePoints(const Char* text, std::size_t size) const {
  if (!has_star_) {
    // Without a star every token takes one character, so the sizes must agree and the one segment
    // must fit from the start; an empty pattern matches only empty text.
    return size == tokens_.size() && (segments_.empty() || SegmentMatchesAt(segments_[0], text));
  }
  std::size_t first = 0;
  std::size_t last = segments_.size();
  std::size_t cursor = 0;
  std::size_t end = size;
  // The pieces before the first star and after the last one are anchored.
  if (!leading_star_) {
    const Segment& s = segments_[first++];
    if (s.size() > size || !SegmentMatchesAt(s, text)) {
      return false;
    }
    cursor = s.size();
  }
  if (!trailing_star_) {
    const Segment& s = segments_[--last];
    // The last segment is checked against the end of the text and must not overlap the part the
    // first segment took.
    if (s.size() > end - cursor || !SegmentMatchesAt(s, text + size - s.size())) {
      return false;
    }
    end = size - s.size();
  }
  // Between stars, the earliest fit of each piece leaves the most room for
  // the rest, so it is the only one worth trying.
  for (std::size_t i = first; i < last; ++i) {
    const Segment& s = segments_[i];
    bool placed = false;
    // Keeping cursor + s.size() within end keeps the middle pieces clear of the anchored trailing
    // piece.
    for (; cursor + s.size() <= end; ++cursor) {
      if (SegmentMatchesAt(s, text + cursor)) {
        placed = true;
        break;
      }
    }
    if (!placed) {
      return false;
    }
    cursor += s.size();
  }
  return true;
}

bool Pattern::Matches(std::u16string_view text) const {
  if (!valid_) {
    return false;
  }
  // Each UTF-16 unit of a text without surrogates is one code point, so the units are matched
  // directly; a single surrogate anywhere sends the whole text through CodePoints.
  for (const char16_t c : text) {
    if (IsSurrogate(c)) {
      const std::u32string points = CodePoints(text);
      return MatchCodePoints(points.data(), points.size());
    }
  }
  return MatchCodePoints(text.data(), text.size());
}

bool MatchesPattern(std::u16string_view text, std::u16string_view pattern) {
  // Compiles the pattern again on every call; a kept Pattern avoids that when one pattern is
  // matched many times.
  return Pattern(pattern).Matches(text);
}

}  // namespace darvelo
