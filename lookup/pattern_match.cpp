#include "lookup/pattern_match.h"

namespace darvelo {
namespace {

// Reads the code point at `i` and advances `i` past it.
char32_t NextCodePoint(std::u16string_view s, std::size_t& i) {
  const char16_t c = s[i++];
  if (c >= 0xD800 && c <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF) {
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
      std::size_t j = i + 1;
      Token token{Kind::kList};
      if (j < p.size() && p[j] == U'!') {
        token.negated = true;
        ++j;
      }
      token.first_range = ranges_.size();
      while (j < p.size() && p[j] != U']') {
        char32_t low = p[j];
        char32_t high = low;
        if (j + 2 < p.size() && p[j + 1] == U'-' && p[j + 2] != U']') {
          high = p[j + 2];
          j += 2;
          if (high < low) {
            valid_ = false;
            return;
          }
        }
        ranges_.push_back(Range{low, high});
        ++j;
      }
      if (j >= p.size()) {
        valid_ = false;
        return;
      }
      token.range_count = ranges_.size() - token.first_range;
      // Deliberate: "[]" stands for no character at all.
      if (token.range_count > 0 || token.negated) {
        tokens_.push_back(token);
      }
      i = j;
    } else {
      Token token{Kind::kLiteral};
      token.literal = c;
      tokens_.push_back(token);
    }
  }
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
      bool in = false;
      for (std::size_t r = token.first_range; r < token.first_range + token.range_count; ++r) {
        if (c >= ranges_[r].low && c <= ranges_[r].high) {
          in = true;
          break;
        }
      }
      return in != token.negated;
    }
    case Kind::kStar:
      break;
  }
  return false;
}

bool Pattern::Matches(std::u16string_view text) const {
  if (!valid_) {
    return false;
  }
  // Greedy matching that returns only to the last star: every token but a
  // star takes exactly one character, so the last star is the only choice
  // worth revisiting, and the work is bounded by text x pattern.
  std::size_t t = 0;  // position in text (code units)
  std::size_t k = 0;  // token index
  std::size_t star_token = std::u16string_view::npos;
  std::size_t star_text = 0;
  while (t < text.size()) {
    if (k < tokens_.size() && tokens_[k].kind == Kind::kStar) {
      star_token = k++;
      star_text = t;
      continue;
    }
    std::size_t next = t;
    const char32_t c = NextCodePoint(text, next);
    if (k < tokens_.size() && MatchesOne(tokens_[k], c)) {
      t = next;
      ++k;
      continue;
    }
    if (star_token == std::u16string_view::npos) {
      return false;
    }
    // Let the last star take one more character and try again after it.
    k = star_token + 1;
    NextCodePoint(text, star_text);
    t = star_text;
  }
  while (k < tokens_.size() && tokens_[k].kind == Kind::kStar) {
    ++k;
  }
  return k == tokens_.size();
}

bool MatchesPattern(std::u16string_view text, std::u16string_view pattern) {
  return Pattern(pattern).Matches(text);
}

}  // namespace darvelo
