// Queries of 256 KiB and 1 MiB in the shapes that were once quadratic: the
// strip list's removals, the pattern parse and match, and the whole lookup
// as darvelo-lookup runs it (strip list, then the engine). Every step is
// linear, so 1 MiB costs about four times 256 KiB.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/synthetic_dictionary.h"
#include "dictionary/store_builder.h"
#include "lookup/lookup_engine.h"
#include "lookup/pattern_match.h"

namespace darvelo {
namespace {

// The shipped strip list's kind: punctuation, one character each.
const std::vector<std::u16string>& Punctuation() {
  static const auto* list = new std::vector<std::u16string>{
      u"\u060C", u"\u061B", u"\u061F", u"\u0640", u".", u",", u";", u":", u"\"", u"(", u")"};
  return *list;
}

const DictionaryStore& Store() {
  static const DictionaryStore* store = [] {
    static const SyntheticDictionary data = MakeSyntheticDictionary();
    StoreSources sources;
    sources.dictionary_text = data.text;
    sources.abjad = data.abjad;
    return BuildDictionaryStore(sources).value().store.release();
  }();
  return *store;
}

std::u16string Repeat(std::u16string_view unit, std::size_t length) {
  std::u16string s;
  s.reserve(length + unit.size());
  while (s.size() < length) {
    s += unit;
  }
  s.resize(length);
  return s;
}

// A bracket list of `length` characters, all different, none in a meaning.
std::u16string LongList(std::size_t length) {
  std::u16string s = u"*[";
  for (std::size_t i = 0; s.size() < length - 2; ++i) {
    s.push_back(static_cast<char16_t>(0x4E00 + 2 * (i % 0x2000)));
  }
  return s + u"]*";
}

std::u16string Shape(int shape, std::size_t length) {
  switch (shape) {
    case 0:
      return Repeat(u".", length);  // all of it stripped
    case 1:
      return LongList(length);
    case 2:
      return Repeat(u"Q", length - 2).insert(0, u"*[") + u"]*";  // one letter, repeated
    case 3:
      return Repeat(u"*a", length);  // many pieces between stars
    case 4:
      return Repeat(u"?", length);
    case 5:
      return Repeat(u"كتاب", length);  // Arabic: the cascade on a long word
    default:
      return Repeat(u"rumah ", length);
  }
}

constexpr const char* kShapeNames[] = {"dots",       "list of distinct", "list of one letter",
                                       "star a",     "question marks",   "arabic",
                                       "plain latin"};

void BM_LongQueryLookup(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  const std::u16string query = Shape(shape, static_cast<std::size_t>(state.range(1)));
  const LookupEngine engine(Store());
  for (auto _ : state) {
    LookupRequest request;
    request.query = ApplyQueryStripList(query, Punctuation());
    benchmark::DoNotOptimize(engine.Terjemahkan(request).total);
  }
  state.SetLabel(kShapeNames[shape]);
}
BENCHMARK(BM_LongQueryLookup)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {256 << 10, 1 << 20}})
    ->Unit(benchmark::kMillisecond);

// The strip list's worst shapes: one removal per round for many rounds.
void BM_StripNestedJoins(benchmark::State& state) {
  const std::size_t half = static_cast<std::size_t>(state.range(0)) / 2;
  const std::u16string text = Repeat(u"a", half) + Repeat(u"b", half);
  const std::vector<std::u16string> strips = {u"ab"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ApplyQueryStripList(text, strips).size());
  }
}
BENCHMARK(BM_StripNestedJoins)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_PatternParse(benchmark::State& state) {
  const std::u16string pattern = LongList(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Pattern(pattern).valid());
  }
}
BENCHMARK(BM_PatternParse)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace darvelo
