#include "tools/lexicon_check_cli.h"

namespace darvelo {
namespace {

LoadError Usage(const std::string& message) {
  return LoadError{"darvelo-lexicon-check", 0, message};
}

}  // namespace

Result<LexiconCheckOptions> ParseLexiconCheckOptions(const std::vector<std::string>& args) {
  LexiconCheckOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool is_option = a.rfind("--", 0) == 0;
    // An option word in last place is rejected before it is matched. So a known option without its
    // value and a trailing unknown option share this message.
    if (is_option && i + 1 >= args.size()) {
      return Usage(a + " needs a value or is unknown");
    }
    if (a == "--abjad") {
      options.abjad = args[++i];
    } else if (a == "--syad") {
      options.syad = args[++i];
    } else if (a == "--dict") {
      options.dict = args[++i];
    } else if (a == "--examples") {
      options.examples = args[++i];
    } else if (a == "--spelling") {
      options.spelling_allow = args[++i];
    } else if (a == "--hunspell-dict") {
      options.hunspell_dict = args[++i];
    } else if (is_option) {
      return Usage("unknown option " + a);
    } else {
      options.sources.push_back(a);
    }
  }
  if (options.sources.empty()) {
    return Usage("no lexicon source given");
  }
  if (options.abjad.empty() && !options.spelling_allow) {
    return Usage("--abjad is needed to check the rows");
  }
  return options;
}

std::string LexiconCheckUsage() {
  return "usage: darvelo-lexicon-check [--abjad FILE] [--syad FILE] [--dict Dict.txt]\n"
         "                             [--examples syawahid.tsv] LEXICON.tsv...\n"
         "       darvelo-lexicon-check --spelling ALLOW.txt [--hunspell-dict NAME] "
         "LEXICON.tsv...\n";
}

}  // namespace darvelo
