// Lookup costs on the synthetic dictionary, with the key search and with a
// literal scan of the letter range, and the Indonesian pattern search.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/synthetic_dictionary.h"
#include "dictionary/store_builder.h"
#include "lookup/lookup_engine.h"

namespace darvelo {
namespace {

struct Loaded {
  SyntheticDictionary data = MakeSyntheticDictionary();
  std::unique_ptr<DictionaryStore> store;
  Loaded() {
    StoreSources sources;
    sources.dictionary_text = data.text;
    sources.abjad = data.abjad;
    store = std::move(BuildDictionaryStore(sources).value().store);
  }
};

const Loaded& Dictionary() {
  static const Loaded* loaded = new Loaded();
  return *loaded;
}

KeySearch::Mode ModeOf(const benchmark::State& state) {
  return state.range(0) == 0 ? KeySearch::Mode::kIndexed : KeySearch::Mode::kLiteral;
}

void RunLookups(benchmark::State& state, const std::u16string& query) {
  const LookupEngine engine(*Dictionary().store, ModeOf(state));
  LookupRequest request;
  request.query = query;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.Terjemahkan(request).total);
  }
  state.SetLabel(state.range(0) == 0 ? "key search" : "literal scan");
}

// An ALEF key found by attempt 1.
void BM_FoundAtFirstAttempt(benchmark::State& state) {
  std::u16string key;
  for (const std::u16string& k : Dictionary().data.sample_keys) {
    if (k.front() == u'\u0627') {
      key = k;
      break;
    }
  }
  RunLookups(state, key);
}
BENCHMARK(BM_FoundAtFirstAttempt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A word with affixes at both ends that no attempt turns into a key: all
// 254 attempts run, many of them searching the ALEF range.
void BM_NotFoundAllAttempts(benchmark::State& state) {
  RunLookups(state, u"والمستظظظظونها");
}
BENCHMARK(BM_NotFoundAllAttempts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_IndonesianContains(benchmark::State& state) {
  RunLookups(state, u"*rumah*");
}
BENCHMARK(BM_IndonesianContains)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_IndonesianPathological(benchmark::State& state) {
  RunLookups(state, u"*a*a*a*a*a*a*a*a*b");
}
BENCHMARK(BM_IndonesianPathological)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace darvelo
