/*
 * Reads and writes comma-separated records, over decoded char16_t text or over raw bytes, with one
 * template instantiated for both. BasicRecordReader keeps a position and a line counter into its
 * text. Each Next call skips blank lines, cuts fields at commas or quotes, checks the field count
 * and steps past the line end, so the line numbers in errors follow every line end consumed.
 * ParseRecordNumber and the Append helpers convert numeric fields and build output records in the
 * same layout.
 */
#include "dictionary/record_format.h"

#include <cassert>
#include <limits>
#include <type_traits>

namespace darvelo {
namespace {

// Every structural character is ASCII, the same in bytes and decoded text.
constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kSpace = ' ';
constexpr char kNul = '\0';

template <typename CharT>
bool IsLineEnd(CharT c) {
  return c == CharT(kCr) || c == CharT(kLf);
}

template <typename CharT>
std::basic_string_view<CharT> TrimSpaces(std::basic_string_view<CharT> s) {
  while (!s.empty() && s.front() == kSpace) {
    s.remove_prefix(1);
  }
  while (!s.empty() && s.back() == kSpace) {
    s.remove_suffix(1);
  }
  return s;
}

// The position of the first `stop`, CR or LF from `from` on, or the size.
// Every one of them is at most a comma's code, so most characters cost a
// single comparison.
template <typename CharT>
std::size_t FindStop(std::basic_string_view<CharT> text, std::size_t from, char stop) {
  using Unit = std::make_unsigned_t<CharT>;
  for (std::size_t i = from; i < text.size(); ++i) {
    // Comparing as unsigned stops bytes above 0x7F, which are negative in a signed char, from
    // passing the comma bound, so Windows-1256 letters cost one comparison.
    const Unit c = static_cast<Unit>(text[i]);
    if (c <= static_cast<Unit>(kComma) &&
        (c == static_cast<Unit>(stop) || c == static_cast<Unit>(kCr) ||
         c == static_cast<Unit>(kLf))) {
      return i;
    }
  }
  return text.size();
}

}  // namespace

template <typename CharT>
BasicRecordReader<CharT>::BasicRecordReader(std::basic_string_view<CharT> text,
                                            std::string file_name)
    : text_(text), file_name_(std::move(file_name)) {}

template <typename CharT>
LoadError BasicRecordReader<CharT>::Error(int line, std::string message) const {
  return LoadError{file_name_, line, std::move(message)};
}

template <typename CharT>
void BasicRecordReader<CharT>::SkipBlankLines() {
  for (;;) {
    // Works on a copy, so a line with content keeps its leading spaces for Next; only whole blank
    // lines move pos_ and count a line.
    std::size_t p = pos_;
    while (p < text_.size() && text_[p] == kSpace) {
      ++p;
    }
    if (p < text_.size() && IsLineEnd(text_[p])) {
      // Deliberate: CR LF is one line end, a CR or LF alone another.
      if (text_[p] == kCr && p + 1 < text_.size() && text_[p + 1] == kLf) {
        ++p;
      }
      pos_ = p + 1;
      ++line_;
      continue;
    }
    // Trailing spaces at the very end are consumed here, so AtEnd does not take them for a record.
    if (p == text_.size()) {
      pos_ = p;
    }
    return;
  }
}

template <typename CharT>
bool BasicRecordReader<CharT>::AtEnd() {
  SkipBlankLines();
  for (std::size_t p = pos_; p < text_.size(); ++p) {
    if (text_[p] != kNul) {
      return false;
    }
  }
  return true;
}

template <typename CharT>
Result<BasicRecord<CharT>> BasicRecordReader<CharT>::Next(int field_count) {
  assert(field_count >= 1 && field_count <= kMaxRecordFields);
  SkipBlankLines();
  BasicRecord<CharT> record;
  record.line = line_;
  const auto at_line_end = [&] { return pos_ >= text_.size() || IsLineEnd(text_[pos_]); };
  int found = 0;
  for (;;) {
    std::size_t start = pos_;
    while (start < text_.size() && text_[start] == kSpace) {
      ++start;
    }
    std::basic_string_view<CharT> value;
    if (start < text_.size() && text_[start] == kQuote) {
      // A quoted value may hold commas but not a quote, CR or LF; a line end before the closing
      // quote is reported as an unclosed quote.
      const std::size_t close = FindStop(text_, start + 1, kQuote);
      if (close >= text_.size() || text_[close] != kQuote) {
        return Error(record.line, "unclosed quote in field " + std::to_string(found + 1));
      }
      value = text_.substr(start + 1, close - start - 1);
      pos_ = close + 1;
      // Deliberate: text after the closing quote, up to the next comma or
      // line end, is skipped (rows with doubled quotes rely on it).
      pos_ = FindStop(text_, pos_, kComma);
    } else {
      const std::size_t end = FindStop(text_, start, kComma);
      // Inner spaces stay: " a b ," gives "a b".
      value = TrimSpaces(text_.substr(start, end - start));
      pos_ = end;
    }
    if (value.find(CharT(kNul)) != std::basic_string_view<CharT>::npos) {
      return Error(record.line, "NUL character in field " + std::to_string(found + 1));
    }
    // Extra fields are counted but not stored, so the error below can say how many the line held.
    if (found < field_count) {
      record.fields[static_cast<std::size_t>(found)] = value;
    }
    ++found;
    if (at_line_end()) {
      break;
    }
    ++pos_;  // the comma
  }
  if (found != field_count) {
    return Error(record.line, "expected " + std::to_string(field_count) + " fields, found " +
                                  std::to_string(found));
  }
  // At the end of the text there is no line end to step over and line_ stays, so a last line
  // without CR LF still reads.
  if (pos_ < text_.size()) {
    if (text_[pos_] == kCr && pos_ + 1 < text_.size() && text_[pos_ + 1] == kLf) {
      ++pos_;
    }
    ++pos_;
    ++line_;
  }
  return record;
}

// The member definitions live only in this file, so these two are the only CharT the header's
// aliases can use.
template class BasicRecordReader<char16_t>;
template class BasicRecordReader<char>;

namespace {

template <typename CharT>
std::optional<std::int32_t> ParseNumber(std::basic_string_view<CharT> field) {
  bool negative = false;
  // A lone "-" is refused; an empty field skips the loop and gives 0.
  if (!field.empty() && field.front() == CharT('-')) {
    negative = true;
    field.remove_prefix(1);
    if (field.empty()) {
      return std::nullopt;
    }
  }
  std::int64_t value = 0;
  for (const CharT c : field) {
    if (c < CharT('0') || c > CharT('9')) {
      return std::nullopt;
    }
    value = value * 10 + (c - CharT('0'));
    // Allows one past INT32_MAX so that "-2147483648" parses; the bound also keeps long digit runs
    // from overflowing 64 bits.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
      return std::nullopt;
    }
  }
  value = negative ? -value : value;
  if (value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseRecordNumber(std::u16string_view field) {
  return ParseNumber(field);
}

std::optional<std::int32_t> ParseRecordNumber(std::string_view field) {
  return ParseNumber(field);
}

void AppendQuotedField(std::u16string& out, std::u16string_view text) {
  out.push_back(kQuote);
  out.append(text);
  out.push_back(kQuote);
}

void AppendNumberField(std::u16string& out, std::int64_t number) {
  // to_string gives ASCII digits and '-', widened one by one to char16_t.
  for (const char c : std::to_string(number)) {
    out.push_back(static_cast<char16_t>(c));
  }
}

void AppendFieldSeparator(std::u16string& out) {
  out.push_back(kComma);
}

void AppendRecordEnd(std::u16string& out) {
  out.push_back(kCr);
  out.push_back(kLf);
}

}  // namespace darvelo
