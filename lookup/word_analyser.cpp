#include "lookup/word_analyser.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>
#include <unordered_map>
#include <utility>

namespace darvelo {
namespace {

constexpr char16_t kAlefC = u'\u0627';
constexpr char16_t kTehC = u'\u062A';
constexpr char16_t kTehMarbuta = u'\u0629';
constexpr char16_t kAlefMaksura = u'\u0649';
constexpr char16_t kYehC = u'\u064A';
constexpr char16_t kWaw = u'\u0648';
constexpr char16_t kHamza = u'\u0621';
constexpr char16_t kWawHamza = u'\u0624';
constexpr char16_t kYehHamza = u'\u0626';

enum class FrameKind { kNoun, kImperfect, kPast, kImperative };

// Suffix flags: what an ending may have changed in the stem before it.
constexpr int kAnySuffix = 1;    // something follows the stem
constexpr int kFeminine = 2;     // ات: the stem may end in ة
constexpr int kWeakDropped = 4;  // وا ون ين ي ت: a weak last letter may be gone

constexpr std::array<std::u16string_view, 11> kNounPronouns = {
    u"ه", u"ها", u"هما", u"هم", u"هن", u"ك", u"كما", u"كم", u"كن", u"ي", u"نا"};
constexpr std::array<std::u16string_view, 11> kVerbPronouns = {
    u"ه", u"ها", u"هما", u"هم", u"هن", u"ك", u"كما", u"كم", u"كن", u"ني", u"نا"};

bool StartsWith(std::u16string_view s, std::u16string_view p) {
  return s.size() >= p.size() && s.compare(0, p.size(), p) == 0;
}

bool EndsWith(std::u16string_view s, std::u16string_view p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

bool IsWeak(char16_t c) {
  return c == kWaw || c == kYehC || c == kAlefMaksura || c == kAlefC;
}

// A stem to look up and the penalty of the restorations that made it.
struct Candidate {
  std::u16string stem;
  int penalty = 0;
  int changed = 0;  // letters of the word replaced or dropped in the stem
};

void AddNounRestorations(std::u16string_view r, int flags, std::vector<Candidate>& out) {
  out.push_back({std::u16string(r), 0});
  if (r.empty()) {
    return;
  }
  const std::u16string_view head = r.substr(0, r.size() - 1);
  const char16_t last = r.back();
  if (flags & kFeminine) {
    out.push_back({std::u16string(r) + kTehMarbuta, 2});
  }
  // Defective nouns: قاض ← قاضي، مثنين ← مثنى.
  if (!(flags & kAnySuffix) || (flags & kWeakDropped)) {
    out.push_back({std::u16string(r) + kYehC, 4});
    out.push_back({std::u16string(r) + kAlefMaksura, 4});
  }
  if (!(flags & kAnySuffix)) {
    return;
  }
  if (last == kTehC) {
    out.push_back({std::u16string(head) + kTehMarbuta, 2, 1});
  }
  if (last == kYehC || last == kAlefC) {
    out.push_back({std::u16string(head) + kAlefMaksura, 2, 1});
  }
  if (last == kYehHamza || last == kWawHamza) {
    out.push_back({std::u16string(head) + kHamza, 3, 1});
    out.push_back({std::u16string(head) + kAlefC, 3, 1});
  }
}

// The stems a verb remainder may come from, without the restored first letter.
// Hamza seats and the passive of forms III and VI; `r` has two letters or more.
void AddHamzaAndPassiveBodies(std::u16string_view r, std::vector<Candidate>& out) {
  const std::size_t n = r.size();
  // Hamza seats of a verb: قرؤوا ← قرا، اطفؤوا ← طفئ، يؤسي ← اسى.
  constexpr std::u16string_view kSeats = u"\u0627\u0626\u0624\u0621";
  if (kSeats.find(r[n - 1]) != std::u16string_view::npos) {
    for (const char16_t c : kSeats) {
      if (c != r[n - 1]) {
        std::u16string s(r);
        s[n - 1] = c;
        out.push_back({std::move(s), 3, 1});
      }
    }
  }
  if (r[0] == kYehHamza || r[0] == kWawHamza) {
    out.push_back({kAlefC + std::u16string(r.substr(1)), 3, 1});
  }
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (r[i] == kYehHamza || r[i] == kWawHamza) {  // يطمئن ← اطمان
      std::u16string s(r);
      s[i] = kAlefC;
      out.push_back({std::move(s), 3, 1});
      break;
    }
  }
  // The passive of forms III and VI: ووقف ← واقف، تغولط ← تغالط.
  const std::size_t long_vowel = r[0] == kTehC ? 2 : 1;
  if (n > long_vowel + 1 && r[long_vowel] == kWaw) {
    std::u16string s(r);
    s[long_vowel] = kAlefC;
    out.push_back({std::move(s), 4, 1});
  }
}

void AddVerbBodies(std::u16string_view r, int flags, bool jussive, std::vector<Candidate>& out) {
  out.push_back({std::u16string(r), 0});
  const std::size_t n = r.size();
  if (n < 2) {
    return;
  }
  // Hollow: قلنا ← قال، يقول ← قال، استقيم ← استقام.
  if (n == 2) {
    out.push_back({std::u16string(1, r[0]) + kAlefC + r[1], 4});
    out.push_back({std::u16string(r) + r[1], 4});  // doubled: شتما ← شتت
  } else if (r[n - 2] == kWaw || r[n - 2] == kYehC) {
    std::u16string s(r);
    s[n - 2] = kAlefC;
    out.push_back({std::move(s), 4, 1});
  }
  // Defective: يرمي ← رمى، يدعو ← دعا، رموا ← رمى، يرضى ← رضي.
  if (IsWeak(r[n - 1])) {
    for (const char16_t c : {kAlefMaksura, kAlefC, kYehC}) {
      if (c != r[n - 1]) {
        std::u16string s(r);
        s[n - 1] = c;
        out.push_back({std::move(s), 4, 1});
      }
    }
  }
  // The jussive and the imperative drop a weak last letter too: لم يدع، ارم.
  if ((flags & kWeakDropped) || jussive || n == 2) {
    const int penalty = (flags & kWeakDropped) ? 3 : 4;
    for (const char16_t c : {kAlefMaksura, kAlefC, kYehC}) {
      out.push_back({std::u16string(r) + c, penalty});
    }
  }
  // Doubled: مددت ← مد.
  if (n >= 3 && r[n - 1] == r[n - 2]) {
    out.push_back({std::u16string(r.substr(0, n - 1)), 4, 1});
  }
  AddHamzaAndPassiveBodies(r, out);
}

void AddVerbRestorations(std::u16string_view r, int flags, bool imperfect, bool jussive,
                         std::vector<Candidate>& out) {
  std::vector<Candidate> bodies;
  AddVerbBodies(r, flags, jussive, bodies);
  for (const Candidate& b : bodies) {
    out.push_back(b);
    // The derived forms IV, VII-X lose their alef after the person prefix;
    // assimilated verbs lose their و there and in the imperative (يصل، صل ← وصل).
    if (imperfect) {
      out.push_back({kAlefC + b.stem, b.penalty + 3, b.changed});
    }
    if (jussive) {
      out.push_back({kWaw + b.stem, b.penalty + 6, b.changed});
    }
  }
}

}  // namespace

struct WordAnalyser::Affix {
  std::u16string surface;
  // Views of string literals; a fixed array, so the tables cost few
  // allocations to build.
  std::array<std::u16string_view, 6> pieces;
  std::size_t piece_count = 0;
  int penalty = 0;
  int flags = 0;
};

struct WordAnalyser::Frame {
  FrameKind kind;
  std::vector<Affix> prefixes;
  std::vector<Affix> suffixes;
  std::size_t min_stem = 1;
};

namespace {

using Piece = std::pair<std::u16string_view, int>;  // surface, penalty

// Appends the affix made of `pieces` (empty pieces skipped).
template <typename AffixT>
void Push(std::vector<AffixT>& out, std::initializer_list<Piece> pieces, int flags = 0) {
  AffixT a;
  for (const Piece& p : pieces) {
    if (!p.first.empty()) {
      a.surface += p.first;
      assert(a.piece_count < a.pieces.size());
      a.pieces[a.piece_count++] = p.first;
      a.penalty += p.second;
    }
  }
  a.flags = flags | (a.surface.empty() ? 0 : kAnySuffix);
  out.push_back(std::move(a));
}

// Keeps one affix per surface, the likeliest, with the restorations that
// any of its readings allows (ي is a pronoun and a nisba).
template <typename AffixT>
void Dedupe(std::vector<AffixT>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const AffixT& a, const AffixT& b) { return a.penalty < b.penalty; });
  // First occurrences by surface; the views point into `list`, unchanged here.
  std::unordered_map<std::u16string_view, std::size_t> first;
  std::vector<bool> keep(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto [it, fresh] = first.emplace(list[i].surface, i);
    keep[i] = fresh;
    list[it->second].flags |= list[i].flags;
  }
  std::vector<AffixT> kept;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (keep[i]) {
      kept.push_back(std::move(list[i]));
    }
  }
  list = std::move(kept);
}

using Endings = std::initializer_list<std::u16string_view>;

// Person endings of a verb, alone and before an object pronoun. `weak`
// endings may follow a stem whose weak last letter fell away.
template <typename AffixT>
void AddPersonEndings(std::vector<AffixT>& out, Endings weak, Endings other,
                      Endings weak_before_pronoun, Endings other_before_pronoun) {
  Push(out, {});
  for (const std::u16string_view e : weak) {
    Push(out, {{e, 2}}, kWeakDropped);
  }
  for (const std::u16string_view e : other) {
    Push(out, {{e, 2}});
  }
  for (const std::u16string_view pr : kVerbPronouns) {
    Push(out, {{pr, 1}});
    for (const std::u16string_view e : weak_before_pronoun) {
      Push(out, {{e, 2}, {pr, 1}}, kWeakDropped);
    }
    for (const std::u16string_view e : other_before_pronoun) {
      Push(out, {{e, 2}, {pr, 1}});
    }
  }
}

constexpr std::array<Piece, 3> kConjunctions = {{{u"", 0}, {u"و", 1}, {u"ف", 1}}};
constexpr std::array<Piece, 2> kInterrogative = {{{u"", 0}, {u"ا", 4}}};

enum class Number { kNone, kDual, kPlural, kFemPlural, kConstruct, kAccusative };

struct NumberEnding {
  std::u16string_view text;
  Number kind;
  int penalty;
};

constexpr NumberEnding kNumbers[] = {
    {u"", Number::kNone, 0},       {u"ان", Number::kDual, 2},      {u"ين", Number::kDual, 2},
    {u"ون", Number::kPlural, 2},   {u"ات", Number::kFemPlural, 2}, {u"ا", Number::kConstruct, 4},
    {u"ي", Number::kConstruct, 4}, {u"و", Number::kConstruct, 4},  {u"ا", Number::kAccusative, 5}};

// Which noun endings go together: ة ends the word, ت needs more after it
// and takes neither the plurals nor the accusative; the construct endings
// need a pronoun, the dual and plural endings take none.
bool NounEndingAllowed(std::u16string_view gender, const NumberEnding& number,
                       std::u16string_view pr) {
  const bool more = number.kind != Number::kNone || !pr.empty();
  return !(gender == u"ة" && more) && !(gender == u"ت" && !more) &&
         !(gender == u"ت" && (number.kind == Number::kPlural || number.kind == Number::kFemPlural ||
                              number.kind == Number::kAccusative || number.text == u"و")) &&
         !(number.kind == Number::kConstruct && pr.empty()) &&
         !((number.kind == Number::kDual || number.kind == Number::kPlural) && !pr.empty()) &&
         !(number.kind == Number::kAccusative && (!pr.empty() || !gender.empty())) &&
         !(number.text == u"ي" && pr == u"ي");
}

// Proclitics before a noun or particle: [ا?] [و|ف] [ب|ك|ل|لب|لك] [ال], ل + ال as لل.
template <typename AffixT>
void AddNounPrefixes(std::vector<AffixT>& out) {
  constexpr std::array<std::array<Piece, 2>, 6> kPrepositions = {{{{{u"", 0}, {u"", 0}}},
                                                                  {{{u"ب", 2}, {u"", 0}}},
                                                                  {{{u"ك", 2}, {u"", 0}}},
                                                                  {{{u"ل", 2}, {u"", 0}}},
                                                                  {{{u"ل", 3}, {u"ب", 3}}},
                                                                  {{{u"ل", 3}, {u"ك", 3}}}}};
  for (const Piece& q : kInterrogative) {
    for (const Piece& c : kConjunctions) {
      for (const auto& p : kPrepositions) {
        Push(out, {q, c, p[0], p[1]});
        if (p[0].first == u"ل" && p[1].first.empty()) {
          Push(out, {q, c, Piece{u"لل", 1}});
          Push(out, {q, c, Piece{u"ل", 3}, Piece{u"لل", 3}});
        } else {
          Push(out, {q, c, p[0], p[1], Piece{u"ال", 1}});
        }
      }
    }
  }
}

// Endings: [nisba ي] [ة, or ت before more] [number] [pronoun].
template <typename AffixT>
void AddNounEndings(std::vector<AffixT>& out) {
  std::vector<std::u16string_view> pronouns = {u""};
  pronouns.insert(pronouns.end(), kNounPronouns.begin(), kNounPronouns.end());
  for (const std::u16string_view nisba : {u"", u"ي"}) {
    for (const std::u16string_view gender : {u"", u"ة", u"ت"}) {
      for (const NumberEnding& number : kNumbers) {
        for (const std::u16string_view pr : pronouns) {
          if (!NounEndingAllowed(gender, number, pr)) {
            continue;
          }
          // ات and the nisba may stand where the stem had ة: استكانية ← استكانة.
          int flags = (number.kind == Number::kFemPlural && gender.empty()) || !nisba.empty()
                          ? kFeminine
                          : 0;
          if (number.kind == Number::kDual || number.kind == Number::kPlural) {
            flags |= kWeakDropped;
          }
          Push(out,
               {{nisba, 4}, {gender, 3}, {number.text, number.penalty}, {pr, pr == u"ي" ? 2 : 1}},
               flags);
        }
      }
    }
  }
}

// One analysis: the prefix's pieces, the stem (its key, standing on
// `stem_length` letters of the word), the ending's pieces.
template <typename AffixT>
WordAnalysis MakeAnalysis(const AffixT& prefix, const AffixT& suffix, std::size_t stem_length,
                          std::u16string key, int removed, int rank) {
  WordAnalysis a;
  a.removed = removed;
  a.rank = rank;
  std::size_t at = 0;
  auto add = [&](std::u16string_view part, std::size_t length) {
    a.parts.emplace_back(part);
    a.spans.emplace_back(at, at + length);
    at += length;
  };
  for (std::size_t k = 0; k < prefix.piece_count; ++k) {
    add(prefix.pieces[k], prefix.pieces[k].size());
  }
  a.stem_part = a.parts.size();
  add(key, stem_length);
  for (std::size_t k = 0; k < suffix.piece_count; ++k) {
    add(suffix.pieces[k], suffix.pieces[k].size());
  }
  a.key = std::move(key);
  return a;
}

// The analyses by rank (ties in the order found), the best one per key, at
// most `limit`.
std::vector<WordAnalysis> BestPerKey(std::vector<WordAnalysis> found, std::size_t limit) {
  std::stable_sort(found.begin(), found.end(),
                   [](const WordAnalysis& a, const WordAnalysis& b) { return a.rank < b.rank; });
  std::vector<WordAnalysis> best;
  for (WordAnalysis& a : found) {
    if (best.size() == limit) {
      break;
    }
    const bool seen = std::any_of(best.begin(), best.end(),
                                  [&](const WordAnalysis& b) { return b.key == a.key; });
    if (!seen) {
      best.push_back(std::move(a));
    }
  }
  return best;
}

}  // namespace

WordAnalyser::~WordAnalyser() = default;

WordAnalyser::WordAnalyser(const DictionaryStore& store) : store_(store), search_(store) {
  BuildFrames();
}

std::int32_t WordAnalyser::FirstEntry(std::u16string_view key) const {
  if (key.empty()) {
    return -1;  // the KeyIndex's closing element is no key
  }
  const std::int32_t position = search_.FirstPosition(key);
  return position < 0 ? -1 : store_.key_index()[static_cast<std::size_t>(position)].entry_no;
}

void WordAnalyser::BuildFrames() {
  Frame noun{FrameKind::kNoun, {}, {}, 1};
  AddNounPrefixes(noun.prefixes);
  AddNounEndings(noun.suffixes);

  // The imperfect: [ل|س] person prefix STEM ending [pronoun].
  Frame imperfect{FrameKind::kImperfect, {}, {}, 1};
  constexpr std::array<Piece, 3> kVerbParticles = {{{u"", 0}, {u"ل", 3}, {u"س", 3}}};
  constexpr std::array<Piece, 4> kPersons = {{{u"ي", 2}, {u"ت", 2}, {u"ن", 2}, {u"ا", 3}}};
  for (const Piece& q : kInterrogative) {
    for (const Piece& c : kConjunctions) {
      for (const Piece& v : kVerbParticles) {
        for (const Piece& p : kPersons) {
          Push(imperfect.prefixes, {q, c, v, p});
        }
      }
    }
  }
  // ن and نان also stand for the energetic نّ.
  AddPersonEndings(imperfect.suffixes, {u"ون", u"ين", u"وا", u"ي"}, {u"ان", u"ن", u"ا", u"نان"},
                   {u"ون", u"ين", u"و", u"ي"}, {u"ان", u"ن", u"ا", u"نان"});

  // The past: [ل] STEM person ending [pronoun].
  Frame past{FrameKind::kPast, {}, {}, 2};
  for (const Piece& q : kInterrogative) {
    for (const Piece& c : kConjunctions) {
      Push(past.prefixes, {q, c});
      Push(past.prefixes, {q, c, Piece{u"ل", 3}});
    }
  }
  // A weak last letter falls before وا and the feminine ت: رموا، رمت، دعتا.
  AddPersonEndings(past.suffixes, {u"وا", u"ت", u"تا"},
                   {u"تما", u"تم", u"تن", u"نا", u"ن", u"ا", u"ان"}, {u"و", u"ت", u"تا"},
                   {u"تما", u"تمو", u"تن", u"نا", u"ن", u"ا", u"ان"});

  // The imperative: [wasla ا] STEM ending [pronoun].
  Frame imperative{FrameKind::kImperative, {}, {}, 2};
  for (const Piece& c : kConjunctions) {
    Push(imperative.prefixes, {c});
    Push(imperative.prefixes, {c, Piece{u"ا", 2}});
  }
  AddPersonEndings(imperative.suffixes, {u"وا", u"ي"}, {u"ا", u"ن", u"ان", u"نان"}, {u"و", u"ي"},
                   {u"ا", u"ن", u"ان", u"نان"});

  for (Frame* f : {&noun, &imperfect, &past, &imperative}) {
    Dedupe(f->prefixes);
    Dedupe(f->suffixes);
    frames_.push_back(std::move(*f));
  }
}

std::vector<WordAnalysis> WordAnalyser::Analyse(std::u16string_view word, std::size_t limit) const {
  std::vector<WordAnalysis> found;
  if (word.empty() || word.size() > kMaxAnalysedLength || limit == 0) {
    return found;
  }
  std::vector<const Affix*> prefixes;
  std::vector<const Affix*> suffixes;
  std::vector<Candidate> candidates;
  for (const Frame& frame : frames_) {
    prefixes.clear();
    suffixes.clear();
    for (const Affix& a : frame.prefixes) {
      if (StartsWith(word, a.surface)) {
        prefixes.push_back(&a);
      }
    }
    for (const Affix& a : frame.suffixes) {
      if (EndsWith(word, a.surface)) {
        suffixes.push_back(&a);
      }
    }
    for (const Affix* p : prefixes) {
      for (const Affix* s : suffixes) {
        if (p->surface.size() + s->surface.size() + frame.min_stem > word.size()) {
          continue;
        }
        const std::u16string_view r =
            word.substr(p->surface.size(), word.size() - p->surface.size() - s->surface.size());
        candidates.clear();
        if (frame.kind == FrameKind::kNoun) {
          AddNounRestorations(r, s->flags, candidates);
        } else {
          AddVerbRestorations(r, s->flags, frame.kind == FrameKind::kImperfect,
                              frame.kind != FrameKind::kPast, candidates);
        }
        for (Candidate& c : candidates) {
          if (c.stem.size() < frame.min_stem || !IsKey(c.stem)) {
            continue;
          }
          const int removed = static_cast<int>(word.size() - r.size()) + c.changed;
          found.push_back(
              MakeAnalysis(*p, *s, r.size(), std::move(c.stem), removed,
                           removed * kRankPerLetter + p->penalty + s->penalty + c.penalty));
        }
      }
    }
  }
  return BestPerKey(std::move(found), limit);
}

}  // namespace darvelo
