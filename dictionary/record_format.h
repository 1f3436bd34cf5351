#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/result.h"

namespace darvelo {

// DelimitedRecordFormat: the comma-separated records of the dictionary text,
// tambahan.txt, syad.txt and inex.txt, read from decoded text.
//
// The reader works on decoded text (char16_t) or, since Windows-1256 keeps
// every ASCII byte, on the undecoded bytes (char): the field boundaries,
// lines and errors are the same for both.
//
// A record is one line of a fixed number of fields. A field whose first
// character after leading spaces is a double quote is quoted: its value runs
// to the next double quote, and whatever follows up to the next comma or
// line end is skipped. Any other field runs to the next comma or line end,
// without its leading and trailing spaces. Lines end with CR LF, CR or LF.

constexpr int kMaxRecordFields = 4;

// One record read: views into the reader's text, valid as long as it is.
template <typename CharT>
struct BasicRecord {
  std::array<std::basic_string_view<CharT>, kMaxRecordFields> fields;
  int line = 0;  // the line the record stands on, counted from 1
};

// Reads records one after the other. Lines that hold nothing but spaces are
// skipped, and so is a run of NUL characters that ends the text (the
// dictionary text ends with three of them).
template <typename CharT>
class BasicRecordReader {
 public:
  // `text` must outlive the reader; `file_name` names it in errors.
  BasicRecordReader(std::basic_string_view<CharT> text, std::string file_name);

  // True when no record is left.
  bool AtEnd();

  // The next record of exactly `field_count` fields (1 to kMaxRecordFields).
  // A line with fewer or more fields, an unclosed quote or a NUL character
  // is an error naming the file and the line. Call only when !AtEnd().
  Result<BasicRecord<CharT>> Next(int field_count);

  const std::string& file_name() const { return file_name_; }

 private:
  void SkipBlankLines();
  LoadError Error(int line, std::string message) const;

  std::basic_string_view<CharT> text_;
  std::string file_name_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

using Record = BasicRecord<char16_t>;
using RecordReader = BasicRecordReader<char16_t>;
// On Windows-1256 bytes: fields are decoded by the caller.
using ByteRecord = BasicRecord<char>;
using ByteRecordReader = BasicRecordReader<char>;

// A numeric field: decimal digits, optionally after a minus sign; an empty
// field is 0. nullopt when the text is no number or overflows 32 bits.
std::optional<std::int32_t> ParseRecordNumber(std::u16string_view field);
std::optional<std::int32_t> ParseRecordNumber(std::string_view field);

// Writing: a text field in double quotes, a number bare, commas between,
// CR LF at the end.
void AppendQuotedField(std::u16string& out, std::u16string_view text);
void AppendNumberField(std::u16string& out, std::int64_t number);
void AppendFieldSeparator(std::u16string& out);
void AppendRecordEnd(std::u16string& out);

}  // namespace darvelo
