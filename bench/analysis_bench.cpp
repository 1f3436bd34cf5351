// The analyser and the did-you-mean index on the synthetic dictionary: the
// time per word (median and worst over a set of affixed words and hostile
// ones), the time per suggestion, and the cost of building both.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <time.h>

#include "bench/synthetic_dictionary.h"
#include "dictionary/store_builder.h"
#include "lookup/analysis_lookup.h"
#include "lookup/key_suggester.h"
#include "lookup/word_analyser.h"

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

// Keys of the dictionary dressed in proclitics and endings, then words
// that no analysis fits and hostile ones.
std::vector<std::u16string> Words() {
  const char16_t* const kPrefixes[] = {u"", u"و", u"وال", u"فب", u"ب", u"لل", u"فسي", u"وت", u"اف"};
  const char16_t* const kSuffixes[] = {u"", u"هم", u"ون", u"اتهم", u"وا", u"تما", u"ين", u"ها"};
  std::vector<std::u16string> words;
  const std::vector<std::u16string>& keys = Dictionary().data.sample_keys;
  for (std::size_t i = 0; i < 400 && i < keys.size(); ++i) {
    words.push_back(kPrefixes[i % std::size(kPrefixes)] + keys[i] +
                    kSuffixes[(i / std::size(kPrefixes)) % std::size(kSuffixes)]);
  }
  for (const char16_t* w :
       {u"والمستظظظظونها", u"وفبكلس", u"ووووووووووووووووووووووووووو", u"والوالوالوالوالوالوال",
        u"فسيتتتتتتتتتتتتتتتتتتتونهما", u"اااااااااااااااااااااااااااااااااااااااا"}) {
    words.emplace_back(w);
  }
  return words;
}

// The CPU time of this thread in microseconds: on a shared machine the
// wall clock also counts the time other processes had the core.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Times each word alone (the best of a few runs, so a stray interruption
// does not count), then reports the median and the worst.
template <typename Fn>
void PerWord(benchmark::State& state, const std::vector<std::u16string>& words, Fn fn) {
  std::vector<double> micros(words.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      double best = 1e18;
      for (int run = 0; run < 5; ++run) {
        const double start = ThreadMicros();
        benchmark::DoNotOptimize(fn(words[i]));
        best = std::min(best, ThreadMicros() - start);
      }
      micros[i] = best;
    }
  }
  std::vector<double> sorted = micros;
  std::sort(sorted.begin(), sorted.end());
  state.counters["median_us"] = sorted[sorted.size() / 2];
  state.counters["worst_us"] = sorted.back();
  state.counters["words"] = static_cast<double>(words.size());
}

void BM_AnalysePerWord(benchmark::State& state) {
  const WordAnalyser analyser(*Dictionary().store);
  PerWord(state, Words(),
          [&](const std::u16string& w) { return analyser.Analyse(w, kMaxReadings + 2).size(); });
}
BENCHMARK(BM_AnalysePerWord)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SuggestPerWord(benchmark::State& state) {
  const KeySuggester suggester(*Dictionary().store);
  std::vector<std::u16string> words;
  for (std::size_t i = 0; i < 300 && i < Dictionary().data.sample_keys.size(); ++i) {
    std::u16string w = Dictionary().data.sample_keys[i];
    // One letter changed, one inserted or none: misspellings near keys.
    if (i % 3 == 0) {
      w[w.size() / 2] = u'\u0638';
    } else if (i % 3 == 1) {
      w.insert(w.begin() + 1, u'\u0647');
    }
    words.push_back(std::move(w));
  }
  words.emplace_back(u"وفبكلس");
  words.emplace_back(std::u16string(26, u'\u0628'));
  PerWord(state, words, [&](const std::u16string& w) { return suggester.Suggest(w, 5).size(); });
  state.counters["index_entries"] = static_cast<double>(suggester.index_size());
}
BENCHMARK(BM_SuggestPerWord)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BuildAnalyser(benchmark::State& state) {
  for (auto _ : state) {
    const WordAnalyser analyser(*Dictionary().store);
    benchmark::DoNotOptimize(analyser.IsKey(u"x"));
  }
}
BENCHMARK(BM_BuildAnalyser)->Unit(benchmark::kMillisecond);

void BM_BuildSuggester(benchmark::State& state) {
  for (auto _ : state) {
    const KeySuggester suggester(*Dictionary().store);
    benchmark::DoNotOptimize(suggester.index_size());
  }
}
BENCHMARK(BM_BuildSuggester)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace darvelo
