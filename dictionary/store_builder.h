#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/dictionary_store.h"
#include "dictionary/result.h"

namespace darvelo {

// The raw bytes (Windows-1256) of everything a DictionaryStore is made of,
// with the names the errors give them. Optional files are nullopt when absent.
struct StoreSources {
  std::string_view dictionary_text;
  std::string dictionary_name = "dictionary text";
  std::optional<std::string_view> tambahan;
  std::string tambahan_name = "tambahan.txt";
  std::string_view syad;
  std::string syad_name = "syad.txt";
  std::string_view dict;
  std::string dict_name = "Dict.txt";
  std::string_view abjad;
  std::string abjad_name = "Abjad.txt";
  // The root table of the dictionary text (dictionary/root_table.h);
  // nullopt when there is none. One that does not fit is refused: the store
  // then has no roots and says why.
  std::optional<std::string_view> roots;
  std::string roots_name = "root table";
  // The index cache; nullopt when there is none (the index is then built).
  std::optional<std::string_view> inex;
  std::string inex_name = "inex.txt";
};

// What building produced.
struct BuiltStore {
  std::unique_ptr<DictionaryStore> store;
  // True when the KeyIndex was built from the entries (no cache, or a cache
  // that could not be used); `index_cache` then holds the bytes of the new
  // inex.txt, and `cache_error` says why a present cache was not used.
  bool index_built = false;
  std::string index_cache;
  std::optional<LoadError> cache_error;
  // The bytes of Index.txt.
  std::string letter_index_file;
};

// Builds every table from the sources, in the loading order: syad.txt,
// Dict.txt, Abjad.txt, the dictionary text, tambahan.txt, then the KeyIndex
// (from the cache, or built and grouped) and the LetterIndex. Pure: reads
// and writes no file. A malformed file or an exceeded capacity is an error
// naming the file and line; a damaged cache, or one that does not fit the entries, is rebuilt.
Result<BuiltStore> BuildDictionaryStore(const StoreSources& sources);

}  // namespace darvelo
