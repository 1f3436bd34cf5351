#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/result.h"

namespace darvelo {

// The number that opens the picture window instead of an example sentence.
inline constexpr std::int64_t kPictureNumber = 5000;
// The example database beside the program.
inline constexpr char kExampleDatabaseFile[] = "syawahid.db";

// One example sentence: its number (as the meanings refer to it, "q. N"),
// the Arabic sentence and its Indonesian translation (may be absent).
struct Example {
  std::int64_t id = 0;
  std::u16string sentence;
  std::optional<std::u16string> translation;
};

// Where example sentences come from. Find never builds query text from its
// argument; a number with no sentence is nullopt, a store that cannot be
// read is a LoadError naming its file.
class ExampleStore {
 public:
  virtual ~ExampleStore() = default;
  virtual Result<std::optional<Example>> Find(std::int64_t number) const = 0;
};

// What a double click on a pane's text opens: the leading digits of the
// trimmed text decide (0 when there are none).
enum class NumberTarget { kLookup, kPicture, kExample };
struct ClickedNumber {
  NumberTarget target = NumberTarget::kLookup;
  std::int64_t number = 0;
};
ClickedNumber ClassifyClickedText(std::u16string_view trimmed);

// The readable source of the example database: UTF-8 lines
// "number TAB sentence TAB translation", "#" comments and empty lines
// skipped. Each number above kPictureNumber and given once; the sentence
// holds an Arabic letter; the translation is not empty. A problem is a
// LoadError naming the file and line.
Result<std::vector<Example>> ParseExampleSource(std::string_view bytes, std::string_view file_name);

// The example numbers a meaning refers to: every "q. N" (N digits).
std::vector<std::int64_t> ExampleReferencesIn(std::u16string_view meaning);

}  // namespace darvelo
