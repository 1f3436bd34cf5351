#pragma once

#include <string>
#include <vector>

namespace darvelo {

// A dictionary of the real size and shape, made up: 87,180 rows with
// 105,246 keys (1 to 8 a row), meanings up to 139 and entry texts up to 89
// characters, the ALEF group about 17,000 keys. Deterministic.
struct SyntheticDictionary {
  std::string text;                         // Windows-1256 rows, CR LF, three NULs
  std::string abjad;                        // the 28 letters
  std::vector<std::u16string> sample_keys;  // keys that exist, for lookups
};

SyntheticDictionary MakeSyntheticDictionary();

}  // namespace darvelo
