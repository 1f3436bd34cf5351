#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "dictionary/cp1256.h"
#include "dictionary/store_builder.h"

namespace darvelo {

// The 28 letters, one per line, YEH last.
inline std::u16string DefaultAbjad() {
  std::u16string text;
  for (const char16_t c : std::u16string_view(u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي")) {
    text.push_back(c);
    text += u"\r\n";
  }
  return text;
}

// A small dictionary in memory: rows in the record format (UTF-16, encoded
// here), the side files, and no cache, so the index is built from the rows.
struct StoreFixture {
  std::u16string rows;
  std::u16string syad;
  std::u16string dict;
  std::u16string abjad = DefaultAbjad();
  std::optional<std::string> roots;  // the root table, when there is one

  std::unique_ptr<DictionaryStore> Build() const {
    const std::string rows_bytes = EncodeCp1256(rows) + std::string(3, '\0');
    const std::string syad_bytes = EncodeCp1256(syad);
    const std::string dict_bytes = EncodeCp1256(dict);
    const std::string abjad_bytes = EncodeCp1256(abjad);
    StoreSources sources;
    sources.dictionary_text = rows_bytes;
    sources.syad = syad_bytes;
    sources.dict = dict_bytes;
    sources.abjad = abjad_bytes;
    if (roots) {
      sources.roots = *roots;
    }
    Result<BuiltStore> built = BuildDictionaryStore(sources);
    if (!built.ok()) {
      ADD_FAILURE() << built.error().Text();
      return nullptr;
    }
    return std::move(built.value().store);
  }
};

// One row of the record format with CR LF.
inline std::u16string Row(int kind, std::u16string_view meaning, std::u16string_view entry,
                          std::u16string_view keys) {
  return std::u16string(1, static_cast<char16_t>(u'0' + kind)) + u",\"" + std::u16string(meaning) +
         u"\",\"" + std::u16string(entry) + u"\",\"" + std::u16string(keys) + u"\"\r\n";
}

}  // namespace darvelo
