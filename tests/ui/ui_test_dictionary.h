#pragma once

#include <memory>
#include <string>

#include "dictionary/cp1256.h"
#include "dictionary/store_builder.h"

namespace darvelo {

// A small dictionary for the window tests: two verbs of one root, a noun,
// and اكل written without hamza, so that the hamza-sensitive search can
// miss it.
inline std::unique_ptr<DictionaryStore> SmallTestDictionary() {
  static const std::string rows = EncodeCp1256(
      u"1,\"menulis\",\"كَتَبَ ـُـ كِتَابَةً\",\"كتب\"\r\n"
      u"1,\"makan\",\"اكَلَ ـُـ اكْلًا\",\"اكل\"\r\n"
      u"0,\"buku\",\"كِتَابٌ ج كُتُبٌ\",\"كتاب كتب\"\r\n"
      u"0,\"rumah\",\"بَيْتٌ ج بُيُوتٌ\",\"بيت بيوت\"\r\n");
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

}  // namespace darvelo
