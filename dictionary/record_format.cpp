#include "dictionary/record_format.h"

#include <cassert>
#include <limits>

namespace darvelo {
namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kComma = u',';
constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kSpace = u' ';
constexpr char16_t kNul = u'\0';

bool IsLineEnd(char16_t c) {
  return c == kCr || c == kLf;
}

std::u16string_view TrimSpaces(std::u16string_view s) {
  while (!s.empty() && s.front() == kSpace) {
    s.remove_prefix(1);
  }
  while (!s.empty() && s.back() == kSpace) {
    s.remove_suffix(1);
  }
  return s;
}

}  // namespace

RecordReader::RecordReader(std::u16string_view text, std::string file_name)
    : text_(text), file_name_(std::move(file_name)) {}

LoadError RecordReader::Error(int line, std::string message) const {
  return LoadError{file_name_, line, std::move(message)};
}

void RecordReader::SkipBlankLines() {
  for (;;) {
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
    if (p == text_.size()) {
      pos_ = p;
    }
    return;
  }
}

bool RecordReader::AtEnd() {
  SkipBlankLines();
  for (std::size_t p = pos_; p < text_.size(); ++p) {
    if (text_[p] != kNul) {
      return false;
    }
  }
  return true;
}

Result<Record> RecordReader::Next(int field_count) {
  assert(field_count >= 1 && field_count <= kMaxRecordFields);
  SkipBlankLines();
  Record record;
  record.line = line_;
  const auto at_line_end = [&] { return pos_ >= text_.size() || IsLineEnd(text_[pos_]); };
  int found = 0;
  for (;;) {
    std::size_t start = pos_;
    while (start < text_.size() && text_[start] == kSpace) {
      ++start;
    }
    std::u16string_view value;
    if (start < text_.size() && text_[start] == kQuote) {
      std::size_t close = start + 1;
      while (close < text_.size() && text_[close] != kQuote && !IsLineEnd(text_[close])) {
        ++close;
      }
      if (close >= text_.size() || text_[close] != kQuote) {
        return Error(record.line, "unclosed quote in field " + std::to_string(found + 1));
      }
      value = text_.substr(start + 1, close - start - 1);
      pos_ = close + 1;
      // Deliberate: text after the closing quote, up to the next comma or
      // line end, is skipped (rows with doubled quotes rely on it).
      while (pos_ < text_.size() && text_[pos_] != kComma && !IsLineEnd(text_[pos_])) {
        ++pos_;
      }
    } else {
      std::size_t end = start;
      while (end < text_.size() && text_[end] != kComma && !IsLineEnd(text_[end])) {
        ++end;
      }
      value = TrimSpaces(text_.substr(start, end - start));
      pos_ = end;
    }
    if (value.find(kNul) != std::u16string_view::npos) {
      return Error(record.line, "NUL character in field " + std::to_string(found + 1));
    }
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
  if (pos_ < text_.size()) {
    if (text_[pos_] == kCr && pos_ + 1 < text_.size() && text_[pos_ + 1] == kLf) {
      ++pos_;
    }
    ++pos_;
    ++line_;
  }
  return record;
}

std::optional<std::int32_t> ParseRecordNumber(std::u16string_view field) {
  bool negative = false;
  if (!field.empty() && field.front() == u'-') {
    negative = true;
    field.remove_prefix(1);
    if (field.empty()) {
      return std::nullopt;
    }
  }
  std::int64_t value = 0;
  for (const char16_t c : field) {
    if (c < u'0' || c > u'9') {
      return std::nullopt;
    }
    value = value * 10 + (c - u'0');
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

void AppendQuotedField(std::u16string& out, std::u16string_view text) {
  out.push_back(kQuote);
  out.append(text);
  out.push_back(kQuote);
}

void AppendNumberField(std::u16string& out, std::int64_t number) {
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
