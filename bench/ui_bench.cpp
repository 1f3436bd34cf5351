// The main window on the synthetic dictionary: from Enter to both panes
// painted, for a query with 200 results.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include "bench/synthetic_dictionary.h"
#include "dictionary/memory_settings_store.h"
#include "dictionary/store_builder.h"
#include "platform/fake/fake_shell_launcher.h"
#include "ui/main_window.h"
#include "ui/search_box.h"

namespace darvelo {
namespace {

void BM_EnterToPanesPainted(benchmark::State& state) {
  const SyntheticDictionary data = MakeSyntheticDictionary();
  StoreSources sources;
  sources.dictionary_text = data.text;
  sources.abjad = data.abjad;
  const std::unique_ptr<DictionaryStore> store =
      std::move(BuildDictionaryStore(sources).value().store);
  // Built straight on the store without the window, so the result count below is taken outside the
  // timed loop.
  const LookupEngine engine(*store);
  // A pattern that matches about 200 meanings of the synthetic data.
  LookupRequest probe;
  probe.query = u"rumah, pergi*";
  const std::size_t results = engine.Terjemahkan(probe).total;

  MemorySettingsStore settings_store;
  // Stored before AppSettings and the window are made, so the window starts with this value.
  settings_store.Save("darvelo", "Toolbar", "Gabung", u"0");
  AppSettings settings(settings_store, "darvelo");
  FakeShellLauncher shell;
  // A fresh directory, removed when it goes out of scope, so whatever the window writes under its
  // home stays out of the user's files.
  QTemporaryDir home;
  LookupSession session(engine, nullptr);
  MainWindow window(session, settings, shell, std::filesystem::path(home.path().toStdString()));
  window.resize(900, 700);
  window.show();
  // Lets the events from show() be handled before timing starts, so the first iteration does not
  // pay for the window's initial layout.
  QApplication::processEvents();
  for (auto _ : state) {
    window.search_box()->SetText(probe.query);
    window.Terjemahkan(LookupOrigin::kTyped);
    // repaint() paints at once, unlike update(), so the painting of both panes falls inside the
    // timed iteration.
    window.panes()->fiil()->viewport()->repaint();
    window.panes()->isim()->viewport()->repaint();
  }
  state.counters["results"] = static_cast<double>(results);
}
BENCHMARK(BM_EnterToPanesPainted)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace darvelo

int main(int argc, char** argv) {
  // Set unconditionally, so the benchmark runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
