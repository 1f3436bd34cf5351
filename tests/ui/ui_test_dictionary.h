#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dictionary/cp1256.h"
#include "dictionary/store_builder.h"

namespace darvelo {

// A dictionary for the window tests built from `rows` (dictionary records,
// UTF-16, encoded here) with the 28 letters and a strip list of one comma.
inline std::unique_ptr<DictionaryStore> BuildTestDictionary(std::u16string_view rows_text) {
  const std::string rows = EncodeCp1256(std::u16string(rows_text));
  static const std::string dict = EncodeCp1256(u"\u060C\r\n");
  static const std::string abjad = [] {
    std::u16string a;
    for (const char16_t c : std::u16string_view(u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي")) {
      a.push_back(c);
      a += u"\r\n";
    }
    return EncodeCp1256(a);
  }();
  StoreSources sources;
  sources.dictionary_text = rows;
  sources.dict = dict;
  sources.abjad = abjad;
  return std::move(BuildDictionaryStore(sources).value().store);
}

// A small dictionary for the window tests: two verbs of one root, a noun,
// and اكل written without hamza, so that the hamza-sensitive search can
// miss it.
inline std::unique_ptr<DictionaryStore> SmallTestDictionary() {
  return BuildTestDictionary(
      u"1,\"menulis\",\"كَتَبَ ـُـ كِتَابَةً\",\"كتب\"\r\n"
      u"1,\"makan\",\"اكَلَ ـُـ اكْلًا\",\"اكل\"\r\n"
      u"0,\"buku\",\"كِتَابٌ ج كُتُبٌ\",\"كتاب كتب\"\r\n"
      u"0,\"rumah\",\"بَيْتٌ ج بُيُوتٌ\",\"بيت بيوت\"\r\n");
}

}  // namespace darvelo
