/*
 * Tests RecordReader, which reads comma-separated records whose fields are quoted or bare, along
 * with ParseRecordNumber and the helpers that write records. Each Next(fields) call reads one
 * record that must have exactly that many fields, and AtEnd ends the reading loop. Errors name the
 * file and the 1-based line. The writer test reads its own output back through the reader.
 */
#include "dictionary/record_format.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

using namespace std::string_view_literals;
using Records = std::vector<std::vector<std::u16string>>;

struct ReadCase {
  const char* name;
  std::u16string_view text;
  int fields;
  Records expected;
};

// Lets gtest print a case by its name instead of dumping its fields.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

// The sv literals keep embedded NUL characters that a plain literal would cut off. The cases cover
// these rules. Bare fields are trimmed, and spaces around quotes are ignored. Text after a doubled
// quote inside a quoted field is dropped. CR, LF and CRLF each end a record, and the last record
// needs no line end. Blank or space-only lines and final NULs are skipped, while double spaces
// inside a field are kept. An empty text gives no records.
const ReadCase kReadCases[] = {
    {"QuotedAndBare", u"1,\"kembali\",\"آبَ\",\"اب\"\r\n"sv, 4, {{u"1", u"kembali", u"آبَ", u"اب"}}},
    {"EmptyUnquotedMeaning", u"0,,\"الثَمَر ـ\",\"ثمر\"\r\n"sv, 4, {{u"0", u"", u"الثَمَر ـ", u"ثمر"}}},
    {"DoubledQuotesSkipRest",
     u"0,\"mengucapkan \"\"inna lillahi\"\"\",\"إِنَّا\",\"انا\"\r\n"sv,
     4,
     {{u"0", u"mengucapkan ", u"إِنَّا", u"انا"}}},
    {"CommaInsideQuotes",
     u"0,\"bapak, ayah\",\"الأبُ\",\"اب اباء\"\r\n"sv,
     4,
     {{u"0", u"bapak, ayah", u"الأبُ", u"اب اباء"}}},
    {"BareFieldsTrimmed", u"  1 ,  a b  ,c,d\n"sv, 4, {{u"1", u"a b", u"c", u"d"}}},
    {"SpacesBeforeQuote", u"1,   \"x\"  ,\"y\",\"z\"\r\n"sv, 4, {{u"1", u"x", u"y", u"z"}}},
    {"CrOnlyAndLfOnly",
     u"\"a\",1\r\"b\",2\n\"c\",3"sv,
     2,
     {{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}}},
    {"BlankLinesAndFinalNuls",
     u"\r\n\"a\",1\r\n\r\n  \r\n\"b\",2\r\n\0\0\0"sv,
     2,
     {{u"a", u"1"}, {u"b", u"2"}}},
    {"EmptyKeysStayInField",
     u"0,\"m\",\"e\",\"اب  ابو\"\r\n"sv,
     4,
     {{u"0", u"m", u"e", u"اب  ابو"}}},
    {"EmptyText", u""sv, 2, {}},
};

class RecordReaderTest : public ::testing::TestWithParam<ReadCase> {};

// Each field is copied into a string vector so whole records can be compared with the expected
// ones.
TEST_P(RecordReaderTest, ReadsFields) {
  const ReadCase& c = GetParam();
  RecordReader reader(c.text, "test.txt");
  Records records;
  while (!reader.AtEnd()) {
    Result<Record> r = reader.Next(c.fields);
    ASSERT_TRUE(r.ok()) << r.error().Text();
    std::vector<std::u16string> fields;
    for (int i = 0; i < c.fields; ++i) {
      fields.emplace_back(r.value().fields[static_cast<std::size_t>(i)]);
    }
    records.push_back(fields);
  }
  EXPECT_EQ(records, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RecordReaderTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  std::u16string_view text;
  int fields;
  std::string expected;  // the error text
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.name;
}

const ErrorCase kErrorCases[] = {
    {"TooFewFields", u"\"a\",1\r\n\"b\"\r\n"sv, 2, "syad.txt:2: expected 2 fields, found 1"},
    {"TooManyFields", u"\"a\",1,2\r\n"sv, 2, "syad.txt:1: expected 2 fields, found 3"},
    {"RowCutShortAtEnd", u"1,\"a\",\"b\""sv, 4, "syad.txt:1: expected 4 fields, found 3"},
    {"UnclosedQuote", u"\r\n\"a,1\r\n"sv, 2, "syad.txt:2: unclosed quote in field 1"},
    {"NulInField", u"a\0b,1\r\n"sv, 2, "syad.txt:1: NUL character in field 1"},
};

class RecordReaderErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RecordReaderErrorTest, NamesFileAndLine) {
  const ErrorCase& c = GetParam();
  RecordReader reader(c.text, "syad.txt");
  std::string error;
  // Stops at the first error, leaving the text empty if every record reads.
  while (!reader.AtEnd()) {
    Result<Record> r = reader.Next(c.fields);
    if (!r.ok()) {
      error = r.error().Text();
      break;
    }
  }
  EXPECT_EQ(error, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RecordReaderErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The result is an optional. An empty field gives 0 and a leading minus sign is allowed.
// 2147483647 is the largest accepted value, and one more is refused. Non-digits, a lone minus and
// non-ASCII digits give no value.
TEST(RecordNumberTest, ParsesDigitsOnly) {
  EXPECT_EQ(ParseRecordNumber(u"0"), 0);
  EXPECT_EQ(ParseRecordNumber(u""), 0);  // an empty field is 0
  EXPECT_EQ(ParseRecordNumber(u"87179"), 87179);
  EXPECT_EQ(ParseRecordNumber(u"-3"), -3);
  EXPECT_EQ(ParseRecordNumber(u"2147483647"), 2147483647);
  EXPECT_FALSE(ParseRecordNumber(u"2147483648"));
  EXPECT_FALSE(ParseRecordNumber(u"1a"));
  EXPECT_FALSE(ParseRecordNumber(u"-"));
  EXPECT_FALSE(ParseRecordNumber(u"\u0661"));  // Arabic-Indic digit one
}

// Texts are written in quotes and numbers bare, and each record ends in CRLF. The reader must
// accept the writer's output and reach the end after one record.
TEST(RecordWriterTest, WritesQuotedTextsBareNumbersAndCrLf) {
  std::u16string out;
  AppendQuotedField(out, u"اب");
  AppendFieldSeparator(out);
  AppendNumberField(out, 0);
  AppendRecordEnd(out);
  EXPECT_EQ(out, u"\"اب\",0\r\n");
  RecordReader reader(out, "inex.txt");
  Result<Record> r = reader.Next(2);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value().fields[0], u"اب");
  EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace darvelo
