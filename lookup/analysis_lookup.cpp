#include "lookup/analysis_lookup.h"

#include <utility>

#include "lookup/arabic_text.h"

namespace darvelo {
namespace {

constexpr std::u16string_view kJoin = u" + ";

constexpr char16_t kSuperscriptAlef = u'\u0670';
constexpr char16_t kAlefWasla = u'\u0671';

// The vowel marks and shadda, and the superscript alef of Quranic spelling.
bool IsMark(char16_t c) {
  return (c >= kFathatan && c <= kSukun) || c == kSuperscriptAlef;
}

// The typed text as letters, each with the marks that follow it, in the
// order of the letters of HapusHarakat(typed, true).
struct TypedLetters {
  std::u16string text;
  std::u16string word;              // the letters, alef with hamza, madda or wasla as bare alef
  std::vector<std::size_t> starts;  // one per letter, then the end
  bool has_marks = false;
};

TypedLetters SplitTyped(std::u16string_view typed) {
  while (!typed.empty() && typed.front() == u' ') {
    typed.remove_prefix(1);
  }
  while (!typed.empty() && typed.back() == u' ') {
    typed.remove_suffix(1);
  }
  TypedLetters t;
  t.text.assign(typed);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (IsMark(typed[i])) {
      t.has_marks = true;
    } else {
      t.starts.push_back(i);
      const char16_t c = typed[i];
      const bool alef =
          c == kAlefHamzaAbove || c == kAlefHamzaBelow || c == kAlefMadda || c == kAlefWasla;
      t.word.push_back(alef ? kAlef : c);
    }
  }
  t.starts.push_back(typed.size());
  return t;
}

// A part as the user typed it: with its marks when the text had marks,
// else its letters alone. The stem shows its key when the ending changed it.
std::u16string PartAsTyped(const WordAnalysis& a, std::size_t i, std::u16string_view word,
                           const TypedLetters& t) {
  const auto [begin, end] = a.spans[i];
  if (end >= t.starts.size() || (i == a.stem_part && word.substr(begin, end - begin) != a.key)) {
    return a.parts[i];
  }
  const std::u16string_view span =
      std::u16string_view(t.text).substr(t.starts[begin], t.starts[end] - t.starts[begin]);
  if (t.has_marks) {
    return std::u16string(span);
  }
  std::u16string bare;
  for (const char16_t c : span) {
    if (!IsMark(c)) {
      bare.push_back(c);
    }
  }
  return bare;
}

std::u16string JoinedParts(const WordAnalysis& a, std::u16string_view word, const TypedLetters& t) {
  std::u16string out;
  for (std::size_t i = 0; i < a.parts.size(); ++i) {
    if (i > 0) {
      out += kJoin;
    }
    out += PartAsTyped(a, i, word, t);
  }
  return out;
}

std::u16string Gloss(const WordAnalyser& analyser, std::u16string_view key) {
  const std::int32_t entry = analyser.FirstEntry(key);
  const std::vector<std::u16string_view>& meanings = analyser.store().meaning_table();
  if (entry < 0 || static_cast<std::size_t>(entry) >= meanings.size()) {
    return {};
  }
  return std::u16string(meanings[static_cast<std::size_t>(entry)]);
}

ReadingLine MakeLine(std::u16string key, std::vector<std::u16string> parts, std::u16string shown,
                     const WordAnalyser& analyser) {
  ReadingLine line;
  line.gloss = Gloss(analyser, key);
  line.text = std::move(shown) + u": " + line.gloss;
  line.key = std::move(key);
  line.parts = std::move(parts);
  return line;
}

// The lookup collected nothing: the first analysis whose key collects
// entries takes its place, its entries collected and split exactly as a
// lookup of its key collects and splits them. False when none does.
bool TakeOver(const LookupEngine& engine, const std::vector<WordAnalysis>& analyses,
              const LookupRequest& request, const LookupResult& result, const TypedLetters& typed,
              AnalysisOutcome& out) {
  for (const WordAnalysis& a : analyses) {
    LookupRequest sub;
    sub.query = a.key;
    sub.isim_view_hint = request.isim_view_hint;
    sub.fiil_view_hint = request.fiil_view_hint;
    sub.merged_view = result.merged_view;
    const LookupResult r = engine.Terjemahkan(sub);
    if (r.word != a.key || r.total == 0) {
      continue;
    }
    out.analysed = true;
    out.key = a.key;
    out.parts = a.parts;
    out.parts_text = JoinedParts(a, typed.word, typed);
    out.verb_lines = r.verb_lines;
    out.nonverb_lines = r.nonverb_lines;
    out.total = r.total;
    out.verb_count = r.verb_count;
    out.nonverb_count = r.nonverb_count;
    out.status_text = u"Hasil analisis: " + out.parts_text + u" \u2014 " + r.status_text;
    out.view = r.view;
    out.merged_view = r.merged_view;
    return true;
  }
  return false;
}

}  // namespace

AnalysisOutcome AnalyseLookup(const LookupEngine& engine, const WordAnalyser& analyser,
                              const KeySuggester* suggester, const LookupRequest& request,
                              const LookupResult& result, bool show_readings) {
  AnalysisOutcome out;
  if (result.mode != QueryMode::kArabic) {
    return out;
  }
  // The word as HapusHarakat leaves it, and without the Quranic marks it keeps.
  const TypedLetters typed = SplitTyped(request.query);
  const std::u16string& word = typed.word;
  std::vector<WordAnalysis> analyses = analyser.Analyse(word, kMaxReadings + 2);

  std::u16string shown_key = result.total > 0 ? result.word : std::u16string();
  if (result.total == 0 && TakeOver(engine, analyses, request, result, typed, out)) {
    shown_key = out.key;
  }
  if (show_readings) {
    for (const WordAnalysis& a : analyses) {
      if (out.readings.size() == kMaxReadings) {
        break;
      }
      if (a.key != shown_key) {
        out.readings.push_back(MakeLine(a.key, a.parts, JoinedParts(a, word, typed), analyser));
      }
    }
  }
  if (result.total == 0 && !out.analysed && suggester != nullptr) {
    for (std::u16string& key : suggester->Suggest(word, kMaxSuggestions)) {
      std::u16string shown = key;
      out.suggestions.push_back(MakeLine(key, {key}, std::move(shown), analyser));
    }
  }
  return out;
}

}  // namespace darvelo
