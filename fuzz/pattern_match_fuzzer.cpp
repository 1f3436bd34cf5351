// The pattern matcher of the Indonesian search, pattern and text both
// fuzzed, against a plain dynamic-programming matcher of the same rules.
//
// Input: a flag byte, then the pattern and the text separated by the first
// NUL. Flag bit 0: both are UTF-16LE code units (lone surrogates included,
// the NUL a code unit) instead of UTF-8.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/utf8.h"
#include "fuzz/fuzz_targets.h"
#include "lookup/pattern_match.h"

namespace darvelo {
namespace {

std::u32string CodePoints(std::u16string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// One token of the reference: a predicate on one character, or a star.
struct RefToken {
  bool star = false;
  bool any = false;
  bool digit = false;
  bool list = false;
  bool negated = false;
  char32_t literal = 0;
  std::vector<std::pair<char32_t, char32_t>> ranges;

  bool Matches(char32_t c) const {
    if (any) {
      return true;
    }
    if (digit) {
      return c >= U'0' && c <= U'9';
    }
    if (list) {
      bool in = false;
      for (const auto& [low, high] : ranges) {
        in = in || (c >= low && c <= high);
      }
      return in != negated;
    }
    return c == literal;
  }
};

// False for a malformed pattern (it matches nothing).
bool Tokenize(const std::u32string& p, std::vector<RefToken>& tokens) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    RefToken t;
    if (p[i] == U'*') {
      t.star = true;
    } else if (p[i] == U'?') {
      t.any = true;
    } else if (p[i] == U'#') {
      t.digit = true;
    } else if (p[i] == U'[') {
      t.list = true;
      std::size_t j = i + 1;
      if (j < p.size() && p[j] == U'!') {
        t.negated = true;
        ++j;
      }
      for (; j < p.size() && p[j] != U']'; ++j) {
        if (j + 2 < p.size() && p[j + 1] == U'-' && p[j + 2] != U']') {
          if (p[j + 2] < p[j]) {
            return false;
          }
          t.ranges.emplace_back(p[j], p[j + 2]);
          j += 2;
        } else {
          t.ranges.emplace_back(p[j], p[j]);
        }
      }
      if (j >= p.size()) {
        return false;
      }
      i = j;
      if (t.ranges.empty() && !t.negated) {
        continue;  // "[]" stands for no character
      }
    } else {
      t.literal = p[i];
    }
    tokens.push_back(t);
  }
  return true;
}

bool ReferenceMatch(const std::u32string& pattern, const std::u32string& text) {
  std::vector<RefToken> tokens;
  if (!Tokenize(pattern, tokens)) {
    return false;
  }
  // row[j]: the tokens so far match the first j characters.
  std::vector<char> row(text.size() + 1, 0);
  row[0] = 1;
  for (const RefToken& t : tokens) {
    std::vector<char> next(text.size() + 1, 0);
    for (std::size_t j = 0; j <= text.size(); ++j) {
      if (t.star) {
        next[j] = row[j] || (j > 0 && next[j - 1]);
      } else {
        next[j] = j > 0 && row[j - 1] && t.Matches(text[j - 1]);
      }
    }
    row.swap(next);
  }
  return row[text.size()];
}

std::u16string Units(std::string_view bytes) {
  std::u16string out(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                   (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  return out;
}

}  // namespace

bool FuzzPatternMatch(std::string_view input) {
  if (input.empty()) {
    return true;
  }
  const bool utf16 = input[0] & 1;
  const std::string_view rest = input.substr(1);
  std::u16string pattern;
  std::u16string text;
  if (utf16) {
    const std::u16string units = Units(rest);
    const std::size_t split = std::min(units.find(u'\0'), units.size());
    pattern = units.substr(0, split);
    text = units.substr(std::min(split + 1, units.size()));
  } else {
    const std::size_t split = std::min(rest.find('\0'), rest.size());
    pattern = DecodeUtf8(rest.substr(0, split));
    text = DecodeUtf8(rest.substr(std::min(split + 1, rest.size())));
  }

  const Pattern compiled(pattern);
  const bool matched = compiled.Matches(text);
  if (MatchesPattern(text, pattern) != matched || (!compiled.valid() && matched)) {
    return false;
  }
  const std::u32string p = CodePoints(pattern);
  const std::u32string t = CodePoints(text);
  // The reference costs pattern x text steps; keep it to inputs it answers quickly.
  return (p.size() + 1) * (t.size() + 1) > (1u << 20) || ReferenceMatch(p, t) == matched;
}

}  // namespace darvelo
