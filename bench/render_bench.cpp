// Rendering a result pane of 200 lines (ModifHurufArab): the styling
// passes alone, the passes with the document, and with the document laid
// out at a pane's width as for painting.

#include <string>

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include "render/entry_styles.h"
#include "render/modif_huruf_arab.h"

namespace darvelo {
namespace {

// 200 ResultLines in the shapes of the dictionary: verbs with a vowel
// pattern, nouns with plurals, glosses after a colon, an empty meaning.
std::u16string PaneOf200Lines() {
  const std::u16string lines[] = {
      u"kembali  =  آب\u064E \u0640\u064F\u0640 أوب\u064Bا و م\u064Eآب\u064Bا : رج\u064Eع\r\n",
      u"masa, waktu yang lama sekali  =  الأب\u064Eد ج آباد و أبود\r\n",
      u"buah  =  الث\u064Eم\u064Eر (الواحدة : ث\u064Eمر\u064Eة) \u0640\r\n",
      u"  =  الأ\u064Fم\u064Eيم\u064Eة : تغير الأم\u0651\r\n",
  };
  std::u16string text;
  for (int i = 0; i < 200; ++i) {
    text += lines[i % 4];
  }
  return text;
}

void BM_StyleNormal200(benchmark::State& state) {
  const std::u16string text = PaneOf200Lines();
  const DisplaySettings settings;
  for (auto _ : state) {
    benchmark::DoNotOptimize(StyleNormal(text, settings));
  }
}
BENCHMARK(BM_StyleNormal200)->Unit(benchmark::kMillisecond);

void BM_ModifHurufArab200(benchmark::State& state) {
  const std::u16string text = PaneOf200Lines();
  const DisplaySettings settings;
  const RenderMode mode = state.range(0) == 0 ? RenderMode::kNormal : RenderMode::kQuick;
  QTextDocument document;
  for (auto _ : state) {
    ModifHurufArab(document, text, settings, mode);
    benchmark::DoNotOptimize(document.characterCount());
  }
}
BENCHMARK(BM_ModifHurufArab200)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ModifHurufArab200LaidOut(benchmark::State& state) {
  const std::u16string text = PaneOf200Lines();
  const DisplaySettings settings;
  QTextDocument document;
  document.setTextWidth(600);
  for (auto _ : state) {
    ModifHurufArab(document, text, settings);
    benchmark::DoNotOptimize(document.size());  // lays out every line
  }
}
BENCHMARK(BM_ModifHurufArab200LaidOut)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace darvelo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QGuiApplication app(argc, argv);
  darvelo::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
