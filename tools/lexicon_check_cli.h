#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dictionary/result.h"

namespace darvelo {

// The command line of darvelo-lexicon-check.
struct LexiconCheckOptions {
  std::string abjad;                          // --abjad FILE: Abjad.txt source
  std::optional<std::string> syad;            // --syad FILE: irregular-form source
  std::optional<std::string> dict;            // --dict FILE: the built Dict.txt
  std::optional<std::string> examples;        // --examples FILE: syawahid source
  std::optional<std::string> spelling_allow;  // --spelling FILE: the allow-list
  std::string hunspell_dict = "ar";           // --hunspell-dict NAME
  std::vector<std::string> sources;           // the lexicon sources, in order
};

// Parses the arguments after the program name. An unknown option, an option
// without its value, no source, or neither --abjad nor --spelling is an
// error whose message says so.
Result<LexiconCheckOptions> ParseLexiconCheckOptions(const std::vector<std::string>& args);

std::string LexiconCheckUsage();

}  // namespace darvelo
