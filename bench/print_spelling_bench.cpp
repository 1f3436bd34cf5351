// The conversion of pasted text to print spelling: its cost grows with the
// text's length and no faster, for Uthmani words and for one long word.

#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "lookup/print_spelling.h"

namespace darvelo {
namespace {

// ٱلۡكِتَٰبَ إِبۡرَٰهِـۧمَ شَيۡـٔٗاۚ لَهُۥ هَـٰٓؤُلَآءِ: most of the rules once.
constexpr std::u16string_view kVerse =
    u"\u0671ل\u06E1ك\u0650ت\u064E\u0670ب\u064E "
    u"إ\u0650ب\u06E1ر\u064E\u0670ه\u0650\u0640\u06E7م\u064E "
    u"ش\u064Eي\u06E1\u0640\u0654\u0657ا\u06DA ل\u064Eه\u064F\u06E5 "
    u"ه\u064E\u0640\u0670\u0653ؤ\u064Fل\u064Eا\u0653ء\u0650 ";

std::u16string Repeat(std::u16string_view unit, std::size_t size, bool spaces) {
  std::u16string text;
  while (text.size() < size) {
    for (const char16_t c : unit) {
      if (spaces || c != u' ') {
        text.push_back(c);
      }
    }
  }
  text.resize(size);
  return text;
}

void BM_UthmaniText(benchmark::State& state) {
  const std::u16string text = Repeat(kVerse, static_cast<std::size_t>(state.range(0)), true);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToPrintSpelling(text));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UthmaniText)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN);

// The word rules see one word at a time: one word of the whole length.
void BM_OneLongWord(benchmark::State& state) {
  const std::u16string text = Repeat(kVerse, static_cast<std::size_t>(state.range(0)), false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToPrintSpelling(text));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OneLongWord)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN);

}  // namespace
}  // namespace darvelo
