#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "dictionary/result.h"

namespace darvelo {

// The entries of one dictionary text decoded ahead of time (at build time,
// for the text compiled into the program), with what a start on it would
// otherwise compute. Valid only with `text`, the very bytes it was decoded
// from; static data, never freed.
struct PrebuiltEntries {
  std::string_view text;
  // ContentFingerprint(text).
  std::string_view text_fingerprint;
  // The root table that goes with the text; a store given this very table
  // keeps a view of it instead of a copy.
  std::string_view roots;
  // Every entry line (kind, TAB, meaning, TAB, entry text), and the size of
  // each one's meaning.
  PackedTexts lines;
  const std::uint32_t* meaning_sizes = nullptr;
  // The KeyIndex that the index cache of this text holds for the Alphabet
  // it was built with, and its hash chains. Used for a trusted cache whose
  // fingerprint is `cache_fingerprint` (empty: none).
  std::string_view cache_fingerprint;
  PackedTexts keys;
  const std::int32_t* key_entries = nullptr;
  KeyChains key_chains;
  // The LetterIndex of those keys: each line's letter and position.
  const char16_t* letters = nullptr;
  const std::int32_t* letter_positions = nullptr;
  std::size_t letter_count = 0;
};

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
  // True when the recorded fingerprints vouch that `inex` was built from
  // these very sources: it is then not compared with the index of the
  // entries (the keys fields are not even split). Its records are still read
  // with every check of their own.
  bool inex_trusted = false;
  // True when the caller found the cache's fingerprint to be the
  // `cache_fingerprint` of `prebuilt`: its records are then the prebuilt
  // keys, and `inex` need not hold its bytes.
  bool inex_is_prebuilt = false;
  // The dictionary text's entries decoded ahead of time; used instead of
  // decoding the rows when it was made from `dictionary_text` itself and
  // the keys fields are not needed (a trusted cache).
  const PrebuiltEntries* prebuilt = nullptr;
};

// The entry lines of a dictionary text as loading decodes them, for the
// build tool that prebuilds them. Errors are those of loading.
struct DecodedEntries {
  std::u16string arena;
  std::vector<std::uint32_t> line_sizes;
  std::vector<std::uint32_t> meaning_sizes;
};
Result<DecodedEntries> DecodeEntries(std::string_view bytes, const std::string& file_name);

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
// (from the cache, or built and grouped) and the LetterIndex. The texts are
// decoded straight into the store's own memory. Pure: reads and writes no
// file. A malformed file or an exceeded capacity is an error naming the
// file and line; a damaged cache, or one that does not fit the entries
// (unless trusted), is rebuilt.
Result<BuiltStore> BuildDictionaryStore(const StoreSources& sources);

}  // namespace darvelo
