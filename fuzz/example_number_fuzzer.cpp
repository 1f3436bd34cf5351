// The example lookup by number: whatever text a double click selects, the
// number read from it is its leading digits (capped, never overflowing) and
// the window it opens follows from that number alone; the example source
// parser accepts only numbers above 5000, each once.

#include <set>
#include <string>
#include <string_view>

#include "dictionary/example_store.h"
#include "dictionary/utf8.h"
#include "fuzz/fuzz_targets.h"

namespace darvelo {

bool FuzzExampleNumber(std::string_view input) {
  const std::u16string text = DecodeUtf8(input);
  const ClickedNumber clicked = ClassifyClickedText(text);
  std::int64_t want = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9' || want > 1000000000) {
      break;
    }
    want = want * 10 + (c - u'0');
  }
  if (clicked.number != want || clicked.number < 0) {
    return false;
  }
  const NumberTarget target = want == kPictureNumber  ? NumberTarget::kPicture
                              : want > kPictureNumber ? NumberTarget::kExample
                                                      : NumberTarget::kLookup;
  if (clicked.target != target) {
    return false;
  }
  const Result<std::vector<Example>> parsed = ParseExampleSource(input, "fuzz.tsv");
  if (parsed.ok()) {
    std::set<std::int64_t> ids;
    for (const Example& e : parsed.value()) {
      if (e.id <= kPictureNumber || !ids.insert(e.id).second || e.sentence.empty()) {
        return false;
      }
    }
  }
  for (const std::int64_t n : ExampleReferencesIn(text)) {
    if (n < 0) {
      return false;
    }
  }
  return true;
}

}  // namespace darvelo
