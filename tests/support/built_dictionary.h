#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "dictionary/file_io.h"
#include "dictionary/store_builder.h"

namespace darvelo {

// The bytes of a file the test needs; a failure names it.
inline std::string ReadOrFail(const std::string& path) {
  Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes.ok()) {
    ADD_FAILURE() << bytes.error().Text();
    return {};
  }
  return bytes.value();
}

// The dictionary the build compiles in, with the side files beside the
// built programs: the texts (which the store's views point into) and the
// store built from them. Neither copied nor moved, for those views.
struct BuiltDictionaryFiles {
  BuiltDictionaryFiles(const std::string& dictionary_bin, const std::string& side_dir,
                       const std::optional<std::string>& roots_file = std::nullopt)
      : dictionary(ReadOrFail(dictionary_bin)),
        syad(ReadOrFail(side_dir + "/syad.txt")),
        dict(ReadOrFail(side_dir + "/Dict.txt")),
        abjad(ReadOrFail(side_dir + "/Abjad.txt")),
        roots(roots_file ? std::optional<std::string>(ReadOrFail(*roots_file)) : std::nullopt) {
    StoreSources sources;
    sources.dictionary_text = dictionary;
    sources.syad = syad;
    sources.dict = dict;
    sources.abjad = abjad;
    if (roots) {
      sources.roots = *roots;
    }
    Result<BuiltStore> built = BuildDictionaryStore(sources);
    if (!built.ok()) {
      ADD_FAILURE() << built.error().Text();
      return;
    }
    store = std::move(built.value().store);
  }
  BuiltDictionaryFiles(const BuiltDictionaryFiles&) = delete;
  BuiltDictionaryFiles& operator=(const BuiltDictionaryFiles&) = delete;

  std::string dictionary;
  std::string syad;
  std::string dict;
  std::string abjad;
  std::optional<std::string> roots;
  std::unique_ptr<DictionaryStore> store;  // null when it could not be built
};

}  // namespace darvelo
