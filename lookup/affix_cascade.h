#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "lookup/key_search.h"

namespace darvelo {

enum class ViewHint { kNone, kIsim, kFiil };

// One attempt of the cascade: remove `s_awal` at the start and/or `s_akhir`
// at the end (kNoAffixMarker: nothing at that end), put `tambah_awal` and
// `tambah_akhir` in their place, and look the result up.
struct AffixAttempt {
  std::u16string_view s_awal;
  std::u16string_view s_akhir;
  std::u16string_view tambah_awal;
  std::u16string_view tambah_akhir;
  ViewHint hint;   // set when the attempt succeeds
  int min_length;  // the success ends the cascade only for words this long
};

constexpr int kAffixAttemptCount = 254;

// The attempts in their fixed order; element i is attempt i + 1.
const std::array<AffixAttempt, kAffixAttemptCount>& AffixCascade();

struct CascadeOutcome {
  std::u16string word;  // the key found, or the word as the cascade left it
  bool found = false;
  std::optional<int> attempt;  // 1..254: the attempt that ended the cascade
  ViewHint hint = ViewHint::kNone;
};

// Runs the attempts on `word` until one ends the cascade. A short word that
// attempt 50 turns into a key keeps that change without being found, and
// the cascade goes on with it.
CascadeOutcome RunAffixCascade(std::u16string_view word, const DictionaryStore& store,
                               const KeySearch& search);

}  // namespace darvelo
