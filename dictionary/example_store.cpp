/*
 * Reads the example file, UTF-8 lines of number TAB sentence TAB translation, into Example
 * records, stopping at the first bad line with a LoadError that names the file and line. It also
 * sorts a clicked text by its leading number against kPictureNumber, and collects the "q. N"
 * references that meaning text makes to example numbers. The three functions share no state.
 */
#include "dictionary/example_store.h"

#include <set>

#include "dictionary/utf8.h"

namespace darvelo {
namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool IsArabicLetter(char16_t c) {
  return c >= 0x0621 && c <= 0x064A;
}

// Numbers beyond this are not example numbers; reading stops before the
// value could overflow.
constexpr std::int64_t kNumberCap = 1000000000;

}  // namespace

// Only the leading digits count: "5012abc" gives 5012, and text that starts with a non-digit gives
// 0. Stopping once n passes kNumberCap keeps the value from growing far beyond it.
ClickedNumber ClassifyClickedText(std::u16string_view trimmed) {
  std::int64_t n = 0;
  for (const char16_t c : trimmed) {
    if (!IsDigit(c)) {
      break;
    }
    n = n * 10 + (c - u'0');
    if (n > kNumberCap) {
      break;
    }
  }
  // A number below kPictureNumber leaves the target at ClickedNumber's default.
  ClickedNumber clicked;
  clicked.number = n;
  if (n == kPictureNumber) {
    clicked.target = NumberTarget::kPicture;
  } else if (n > kPictureNumber) {
    clicked.target = NumberTarget::kExample;
  }
  return clicked;
}

Result<std::vector<Example>> ParseExampleSource(std::string_view bytes,
                                                std::string_view file_name) {
  const std::string file(file_name);
  std::vector<Example> examples;
  std::set<std::int64_t> seen;
  int line_no = 0;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) {
      end = bytes.size();
    }
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    // Dropping a CR before the LF lets files with CR LF and with LF endings parse alike.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    // Blank and '#' lines are skipped but still counted, so errors give the line's place in the
    // file.
    if (line.empty() || line.front() == '#') {
      continue;
    }
    const std::u16string text = DecodeUtf8(line);
    // Any U+FFFD in the decoded text is taken as bytes that were not UTF-8.
    if (text.find(u'\uFFFD') != std::u16string::npos) {
      return LoadError{file, line_no, "not valid UTF-8"};
    }
    const std::size_t tab1 = text.find(u'\t');
    const std::size_t tab2 = tab1 == std::u16string::npos ? tab1 : text.find(u'\t', tab1 + 1);
    // Exactly two TABs are needed; fewer, or a third, refuse the line.
    if (tab2 == std::u16string::npos || text.find(u'\t', tab2 + 1) != std::u16string::npos) {
      return LoadError{file, line_no, "expected number TAB sentence TAB translation"};
    }
    const std::u16string_view number(text.data(), tab1);
    // Nine digits at most keeps the id below 10^9, so the sum in the loop below cannot overflow.
    if (number.empty() || number.size() > 9) {
      return LoadError{file, line_no, "the number is missing or too long"};
    }
    Example example;
    for (const char16_t c : number) {
      if (!IsDigit(c)) {
        return LoadError{file, line_no, "the number holds a character that is not a digit"};
      }
      example.id = example.id * 10 + (c - u'0');
    }
    if (example.id <= kPictureNumber) {
      return LoadError{file, line_no, "the number must be above 5000"};
    }
    // A number already seen on an earlier line fails the whole file.
    if (!seen.insert(example.id).second) {
      return LoadError{file, line_no, "number " + std::to_string(example.id) + " given twice"};
    }
    example.sentence = text.substr(tab1 + 1, tab2 - tab1 - 1);
    bool arabic = false;
    // The range U+0621 to U+064A runs from hamza to yeh.
    for (const char16_t c : example.sentence) {
      arabic = arabic || IsArabicLetter(c);
    }
    if (!arabic) {
      return LoadError{file, line_no, "the sentence holds no Arabic letter"};
    }
    std::u16string translation = text.substr(tab2 + 1);
    if (translation.empty()) {
      return LoadError{file, line_no, "the translation is empty"};
    }
    example.translation = std::move(translation);
    examples.push_back(std::move(example));
  }
  return examples;
}

std::vector<std::int64_t> ExampleReferencesIn(std::u16string_view meaning) {
  std::vector<std::int64_t> numbers;
  std::size_t pos = 0;
  // A marker counts only at the text's start or after a character that is not an ASCII letter:
  // "faq. 12" gives nothing, "(q. 5012)" gives 5012.
  while ((pos = meaning.find(u"q. ", pos)) != std::u16string_view::npos) {
    const bool word_start = pos == 0 || !((meaning[pos - 1] >= u'a' && meaning[pos - 1] <= u'z') ||
                                          (meaning[pos - 1] >= u'A' && meaning[pos - 1] <= u'Z'));
    pos += 3;
    std::int64_t n = 0;
    std::size_t digits = 0;
    // Ten digits at most are read; the search for the next marker resumes right after them.
    while (pos < meaning.size() && IsDigit(meaning[pos]) && digits < 10) {
      n = n * 10 + (meaning[pos] - u'0');
      ++pos;
      ++digits;
    }
    // A marker with no digits gives no number; numbers are not checked against kPictureNumber
    // here, so "q. 7" gives 7.
    if (word_start && digits > 0) {
      numbers.push_back(n);
    }
  }
  return numbers;
}

}  // namespace darvelo
