#include "lookup/print_spelling.h"

#include <vector>

#include "lookup/arabic_text.h"
#include "lookup/presentation_forms.h"

namespace darvelo {
namespace {

constexpr char16_t kHamza = u'\u0621';
constexpr char16_t kWawHamza = u'\u0624';
constexpr char16_t kYehHamza = u'\u0626';
constexpr char16_t kTehMarbuta = u'\u0629';
constexpr char16_t kTatweel = u'\u0640';
constexpr char16_t kWaw = u'\u0648';
constexpr char16_t kAlefMaksura = u'\u0649';
constexpr char16_t kYeh = u'\u064A';
constexpr char16_t kLam = u'\u0644';
constexpr char16_t kHeh = u'\u0647';
constexpr char16_t kNoon = u'\u0646';
constexpr char16_t kMaddah = u'\u0653';
constexpr char16_t kHamzaAbove = u'\u0654';
constexpr char16_t kHamzaBelow = u'\u0655';
constexpr char16_t kDaggerAlef = u'\u0670';
constexpr char16_t kAlefWasla = u'\u0671';
constexpr char16_t kSmallWaw = u'\u06E5';
constexpr char16_t kSmallYeh = u'\u06E6';
constexpr char16_t kSmallHighYeh = u'\u06E7';
constexpr char16_t kSmallHighNoon = u'\u06E8';

// What becomes of a sign: written as `to` wherever it stands (empty `to`:
// removed), or decided by the word rules of RewriteWord, which look at its
// neighbours.
enum class Sign { kReplace, kInWord };

struct SignRule {
  char16_t first;
  char16_t last;
  Sign sign;
  std::u16string_view to;
};

// Every sign this step touches; nothing else changes. Presentation forms
// are first written as their letters (presentation_forms.cpp), whose signs
// then pass through this table too.
constexpr SignRule kSignRules[] = {
    // No-break spaces are spaces, so that they are trimmed like them.
    {u'\u00A0', u'\u00A0', Sign::kReplace, u" "},
    {u'\u2007', u'\u2007', Sign::kReplace, u" "},
    {u'\u202F', u'\u202F', Sign::kReplace, u" "},
    // Invisible: Arabic letter mark, zero-width space, ZWNJ, ZWJ, LRM, RLM.
    {u'\u061C', u'\u061C', Sign::kReplace, u""},
    {u'\u200B', u'\u200F', Sign::kReplace, u""},
    // Invisible: the embeddings and overrides, word joiner, the isolates.
    {u'\u202A', u'\u202E', Sign::kReplace, u""},
    {u'\u2060', u'\u2060', Sign::kReplace, u""},
    {u'\u2066', u'\u2069', Sign::kReplace, u""},
    // The byte-order mark that editors and web pages put before a text.
    {u'\uFEFF', u'\uFEFF', Sign::kReplace, u""},
    // Persian keheh and yeh are the Arabic kaf and yeh.
    {u'\u06A9', u'\u06A9', Sign::kReplace, u"\u0643"},
    {u'\u06CC', u'\u06CC', Sign::kReplace, u"\u064A"},
    // The Quranic sukun (a small head of khah) is the sukun.
    {u'\u06E1', u'\u06E1', Sign::kReplace, u"\u0652"},
    // Open tanween of the Unicode Quranic block: fathatan, dammatan, kasratan.
    {u'\u08F0', u'\u08F0', Sign::kReplace, u"\u064B"},
    {u'\u08F1', u'\u08F1', Sign::kReplace, u"\u064C"},
    {u'\u08F2', u'\u08F2', Sign::kReplace, u"\u064D"},
    // Open tanween as the King Fahd Complex's text writes it: inverted damma
    // for fathatan, fatha with two dots for dammatan, subscript alef for
    // kasratan.
    {u'\u0657', u'\u0657', Sign::kReplace, u"\u064B"},
    {u'\u065E', u'\u065E', Sign::kReplace, u"\u064C"},
    {u'\u0656', u'\u0656', Sign::kReplace, u"\u064D"},
    // The dot below of imala (in مجريها, Hud 41) is a recitation sign.
    {u'\u065C', u'\u065C', Sign::kReplace, u""},
    // Pause marks and small high signs of recitation (ۖ ۗ ۚ ۛ ۜ, end of
    // verse, rub el hizb, rounded zero, high meem and seen, high madda, place
    // of sajdah, low seen and meem): marks of reading, not of spelling.
    {u'\u06D6', u'\u06E0', Sign::kReplace, u""},
    {u'\u06E2', u'\u06E4', Sign::kReplace, u""},
    {u'\u06E9', u'\u06ED', Sign::kReplace, u""},
    // Hamza on the line: in Uthmani spelling also where print gives it a seat.
    {kHamza, kHamza, Sign::kInWord, u""},
    // Tatweel stays, except as the carrier of a dagger alef, hamza or small letter.
    {kTatweel, kTatweel, Sign::kInWord, u""},
    // Maddah, hamza above and below combine with alef, waw and yeh.
    {kMaddah, kHamzaBelow, Sign::kInWord, u""},
    // The dagger alef is a written alef, but for the words of kWordRules.
    {kDaggerAlef, kDaggerAlef, Sign::kInWord, u""},
    // Alef wasla is a plain alef (kept to the word rules, which match ٱليل).
    {kAlefWasla, kAlefWasla, Sign::kInWord, u""},
    // Small waw and yeh: the letter of a long vowel, or a mark after the
    // pronoun heh; small high yeh and noon: a letter on a tatweel.
    {kSmallWaw, kSmallHighNoon, Sign::kInWord, u""},
};

const SignRule* FindSignRule(char16_t c) {
  if (c < u'\u00A0') {
    return nullptr;
  }
  for (const SignRule& rule : kSignRules) {
    if (c >= rule.first && c <= rule.last) {
      return &rule;
    }
  }
  return nullptr;
}

// What the word rules do where their pattern stands.
enum class WordAction {
  kNoAlef,    // the dagger alef of the pattern is not written
  kOneWaw,    // the small waw of the pattern is not written
  kDoubleLam  // a second lam before the pattern's lam
};

struct WordRule {
  std::u16string_view pattern;  // letters, with the dagger alef or small waw where it stands
  WordAction action;
  bool whole_word;  // the pattern must be the whole word
};

// Words whose print spelling departs from the Uthmani letters, found in
// any word, with its particles and endings.
constexpr WordRule kWordRules[] = {
    {u"ه\u0670ذ", WordAction::kNoAlef, false},      // هذا هذه هذان هذين
    {u"ه\u0670ؤ", WordAction::kNoAlef, false},      // هؤلاء
    {u"ه\u0670كذ", WordAction::kNoAlef, false},     // هكذا
    {u"ه\u0670هن", WordAction::kNoAlef, false},     // ههنا
    {u"ذ\u0670لك", WordAction::kNoAlef, false},     // ذلك ذلكم ذلكما ذلكن كذلك
    {u"ول\u0670ئك", WordAction::kNoAlef, false},    // أولئك
    {u"ل\u0670كن", WordAction::kNoAlef, false},     // لكن لكنّ لكنّا
    {u"لل\u0670ه", WordAction::kNoAlef, false},     // الله اللهم لله
    {u"إل\u0670ه", WordAction::kNoAlef, false},     // إله إلهكم إلهين
    {u"ءل\u0670ه", WordAction::kNoAlef, false},     // أإله, written أَءِلَٰه
    {u"رحم\u0670ن", WordAction::kNoAlef, false},    // الرحمن
    {u"ط\u0670ه", WordAction::kNoAlef, true},       // طه
    {u"داو\u06E5د", WordAction::kOneWaw, false},    // داود
    {u"\u0671ليل", WordAction::kDoubleLam, false},  // الليل, written ٱلَّيۡل
    {u"\u0671ل\u0670", WordAction::kDoubleLam, false},  // اللاتي اللائي, written ٱلَّـٰتِي
};

bool IsLetter(char16_t c) {
  return (c >= u'\u0621' && c <= u'\u063A') || (c >= u'\u0641' && c <= u'\u064A') ||
         c == kAlefWasla;
}

bool IsMark(char16_t c) {
  return (c >= u'\u064B' && c <= u'\u065F') || c == kDaggerAlef ||
         (c >= kSmallWaw && c <= kSmallHighNoon);
}

bool IsWordCharacter(char16_t c) {
  return IsLetter(c) || IsMark(c) || c == kTatweel;
}

// A letter with the marks written after it. `base` 0: marks at the start
// of a word.
struct Unit {
  char16_t base = 0;
  std::u16string marks;
  bool double_lam = false;
  bool carried = false;  // a hamza that stood on a tatweel

  bool Has(char16_t mark) const { return marks.find(mark) != std::u16string::npos; }
  void Drop(char16_t mark) {
    const std::size_t at = marks.find(mark);
    if (at != std::u16string::npos) {
      marks.erase(at, 1);
    }
  }
};

enum class Vowel { kNone, kFatha, kDamma, kKasra };

Vowel VowelOf(const Unit& u) {
  if (u.Has(kKasra) || u.Has(kKasratan)) {
    return Vowel::kKasra;
  }
  if (u.Has(kDamma) || u.Has(kDammatan)) {
    return Vowel::kDamma;
  }
  if (u.Has(kFatha) || u.Has(kFathatan) || u.Has(kDaggerAlef)) {
    return Vowel::kFatha;
  }
  return Vowel::kNone;
}

bool IsOneLetterPrefix(char16_t c) {
  return std::u16string_view(u"وفبلكس").find(c) != std::u16string_view::npos;
}

bool IsLongVowelLetter(char16_t c) {
  return c == kAlef || c == kWaw || c == kYeh || c == kAlefMaksura;
}

// The hamza stands where a word begins, or right after a one-letter
// particle (بآيات, فآمنوا, سآوي): print writes it on alef.
bool IsParticle(const Unit& u) {
  return IsOneLetterPrefix(u.base) && VowelOf(u) != Vowel::kNone && !u.Has(kSukun);
}

bool BeginsStem(const std::vector<Unit>& w, std::size_t i) {
  if (i == 0) {
    return true;
  }
  // The interrogative أ, alone or before و or ف: أَءِلَٰهٞ is أإله,
  // أَوَءَابَآؤُنَا is أوآباؤنا.
  const bool question = w[0].base == kAlefHamzaAbove;
  if (i == 1) {
    return question || IsParticle(w[0]);
  }
  return i == 2 && question && IsParticle(w[1]);
}

// The seat print gives a hamza inside a word: yeh after or with a kasra
// (or after a long or silent yeh), else waw after or with a damma, else alef.
char16_t HamzaSeat(const std::vector<Unit>& w, std::size_t i) {
  const Vowel own = VowelOf(w[i]);
  if (BeginsStem(w, i)) {
    return own == Vowel::kKasra ? kAlefHamzaBelow : kAlefHamzaAbove;
  }
  const Unit& prev = w[i - 1];
  Vowel before = VowelOf(prev);
  if ((prev.base == kYeh || prev.base == kAlefMaksura) &&
      (before == Vowel::kNone || prev.Has(kSukun))) {
    before = Vowel::kKasra;
  }
  if (own == Vowel::kKasra || before == Vowel::kKasra) {
    return kYehHamza;
  }
  if (own == Vowel::kDamma || before == Vowel::kDamma) {
    return kWawHamza;
  }
  return kAlefHamzaAbove;
}

// Splits a word into letters with their marks.
std::vector<Unit> Units(std::u16string_view word) {
  std::vector<Unit> units;
  for (const char16_t c : word) {
    if (IsMark(c)) {
      if (units.empty()) {
        units.emplace_back();
      }
      units.back().marks.push_back(c);
    } else {
      units.emplace_back();
      units.back().base = c;
    }
  }
  return units;
}

// Tatweel carrying a dagger alef, hamza or small letter; maddah and hamza
// signs written after alef, waw and yeh.
std::vector<Unit> ResolveCarriers(std::vector<Unit> units) {
  std::vector<Unit> out;
  out.reserve(units.size());
  for (Unit& u : units) {
    if (u.base == kTatweel) {
      if (u.Has(kHamzaAbove)) {
        u.base = kHamzaAbove;  // seated by SeatHamzas
        u.Drop(kHamzaAbove);
      } else if (u.Has(kDaggerAlef) && !out.empty()) {
        out.back().marks += u.marks;  // ظَّـٰ: the alef is the previous letter's
        continue;
      } else if (u.Has(kSmallHighYeh)) {
        u.base = kYeh;
        u.Drop(kSmallHighYeh);
      } else if (u.Has(kSmallHighNoon)) {
        u.base = kNoon;
        u.Drop(kSmallHighNoon);
      }
    } else if (u.base == kAlef && u.Has(kHamzaAbove)) {
      u.base = kAlefHamzaAbove;
      u.Drop(kHamzaAbove);
    } else if (u.base == kAlef && u.Has(kHamzaBelow)) {
      u.base = kAlefHamzaBelow;
      u.Drop(kHamzaBelow);
    } else if (u.base == kAlef && u.Has(kMaddah)) {
      // Deliberate: after a fatha the maddah only lengthens (مَآ is ما).
      const bool lengthens =
          !out.empty() && (VowelOf(out.back()) == Vowel::kFatha || out.back().Has(kDaggerAlef));
      u.base = lengthens ? kAlef : kAlefMadda;
      u.Drop(kMaddah);
    } else if (u.base == kAlefHamzaAbove && u.Has(kMaddah)) {
      u.base = kAlefMadda;  // ٱلۡأٓخِرَة
      u.Drop(kMaddah);
    } else if (u.base == kWaw && u.Has(kHamzaAbove)) {
      u.base = kWawHamza;
      u.Drop(kHamzaAbove);
    } else if ((u.base == kYeh || u.base == kAlefMaksura) && u.Has(kHamzaAbove)) {
      u.base = kYehHamza;
      u.Drop(kHamzaAbove);
    } else if (u.base == kYeh && u.Has(kHamzaBelow)) {
      u.base = kHamzaBelow;  // تِلۡقَآيِٕ, ٱمۡرِيٕ: seated by SeatHamzas
      u.Drop(kHamzaBelow);
    }
    out.push_back(std::move(u));
  }
  return out;
}

void ApplyWordRules(std::vector<Unit>& w) {
  std::u16string skeleton;
  std::vector<std::size_t> unit_of;
  for (std::size_t i = 0; i < w.size(); ++i) {
    skeleton.push_back(w[i].base);
    unit_of.push_back(i);
    for (const char16_t sign : {kDaggerAlef, kSmallWaw}) {
      if (w[i].Has(sign)) {
        skeleton.push_back(sign);
        unit_of.push_back(i);
      }
    }
  }
  for (const WordRule& rule : kWordRules) {
    if (rule.whole_word && skeleton != rule.pattern) {
      continue;
    }
    for (std::size_t at = skeleton.find(rule.pattern); at != std::u16string::npos;
         at = skeleton.find(rule.pattern, at + 1)) {
      switch (rule.action) {
        case WordAction::kNoAlef:
          w[unit_of[at + rule.pattern.find(kDaggerAlef)]].Drop(kDaggerAlef);
          break;
        case WordAction::kOneWaw:
          w[unit_of[at + rule.pattern.find(kSmallWaw)]].Drop(kSmallWaw);
          break;
        case WordAction::kDoubleLam:
          w[unit_of[at + 1]].double_lam = true;
          break;
      }
    }
  }
}

// The marks print keeps: vowels, shadda, sukun and any mark we do not know.
void AppendMarks(const Unit& u, std::u16string& out) {
  for (const char16_t c : u.marks) {
    if (c != kDaggerAlef && c != kMaddah && c != kHamzaAbove && c != kHamzaBelow &&
        (c < kSmallWaw || c > kSmallHighNoon)) {
      out.push_back(c);
    }
  }
}

// ءَا at the start of a stem or after a silent consonant (ءَامَنُواْ,
// ٱلۡقُرۡءَان) is alef madda in print.
bool HamzaAlefIsMadda(const std::vector<Unit>& w, std::size_t i) {
  if (BeginsStem(w, i)) {
    return true;
  }
  const Unit& prev = w[i - 1];
  return prev.Has(kSukun) && !IsLongVowelLetter(prev.base);
}

// A hamza seated on alef and followed by an alef: آ (بِـَٔايَٰت), but أ with
// the alef of tanween (خَطَـٔٗا), and أى at the end of a verb (رَءَا, نَـَٔا).
char16_t SeatBeforeAlef(Unit& hamza, bool alef_ends_word, bool& final_maksura) {
  if (hamza.Has(kFathatan)) {
    return kAlefHamzaAbove;
  }
  if (alef_ends_word) {
    final_maksura = true;
    return kAlefHamzaAbove;
  }
  hamza.Drop(kFatha);  // آ carries its own fatha
  return kAlefMadda;
}

// Gives each hamza that stood on a tatweel or under a yeh its seat, first
// to last, so that the rules after see letters only.
void SeatHamzas(std::vector<Unit>& w) {
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i].base == kHamzaAbove) {
      w[i].base = HamzaSeat(w, i);
      w[i].carried = true;
    } else if (w[i].base == kHamzaBelow) {
      const bool after_alef = i > 0 && (w[i - 1].base == kAlef || w[i - 1].Has(kDaggerAlef));
      w[i].base = after_alef ? kHamza : kYehHamza;  // تِلۡقَآيِٕ, ٱمۡرِيٕ
    }
  }
}

// Writes one word in print spelling.
void RewriteWord(std::u16string_view word, std::u16string& out) {
  std::vector<Unit> w = ResolveCarriers(Units(word));
  ApplyWordRules(w);
  if (!w.empty() && w[0].base == 0) {
    // Marks before any letter belong to no letter: the vowels stay, the
    // dagger alef and hamza signs go.
    AppendMarks(w[0], out);
    w.erase(w.begin());
  }
  SeatHamzas(w);
  bool skip_alef = false;  // the next letter is an alef already written
  for (std::size_t i = 0; i < w.size(); ++i) {
    Unit u = w[i];
    const Unit* next = i + 1 < w.size() ? &w[i + 1] : nullptr;
    const bool next_is_bare_alef =
        next && (next->base == kAlef || next->base == kAlefWasla) && VowelOf(*next) == Vowel::kNone;
    // A small letter written after this one is a letter in print too.
    const bool yeh_follows =
        (next && next->base == kYeh) || u.Has(kSmallYeh) || u.Has(kSmallHighYeh);
    const bool letter_follows = (next && IsLetter(next->base)) || yeh_follows ||
                                u.Has(kDaggerAlef) || u.Has(kSmallWaw) || u.Has(kSmallHighNoon);
    if (skip_alef && (u.base == kAlef || u.base == kAlefWasla)) {
      skip_alef = false;
      continue;
    }
    skip_alef = false;
    bool final_maksura = false;
    char16_t base = u.base;
    if (u.double_lam) {
      out.push_back(kLam);
    }
    if (base == kAlefWasla) {
      base = kAlef;
    } else if (u.carried && base == kAlefHamzaAbove) {
      if (u.Has(kDaggerAlef)) {
        base = kAlefMadda;  // ٱلۡـَٰٔنَ
        u.Drop(kDaggerAlef);
        u.Drop(kFatha);
      } else if (next_is_bare_alef) {
        base = SeatBeforeAlef(u, w.size() == i + 2, final_maksura);
        skip_alef = true;
      }
    } else if (base == kHamza) {
      const bool hamza_alef = (u.Has(kFatha) && next_is_bare_alef) || u.Has(kDaggerAlef);
      if (hamza_alef && HamzaAlefIsMadda(w, i)) {
        base = kAlefMadda;
        skip_alef = !u.Has(kDaggerAlef);
        u.Drop(kDaggerAlef);
        u.Drop(kFatha);
      } else if (BeginsStem(w, i) && u.Has(kFatha) && next &&
                 (next->base == kAlefHamzaAbove || next->base == kAlefHamzaBelow)) {
        base = kAlefHamzaAbove;  // ءَأَنتُمۡ
      } else if (i > 0 && letter_follows && !IsLongVowelLetter(w[i - 1].base) &&
                 IsLetter(w[i - 1].base) && w[i - 1].base != kHamza &&
                 VowelOf(w[i - 1]) != Vowel::kNone && !w[i - 1].Has(kSukun)) {
        base = HamzaSeat(w, i);  // رَءَيۡت, رُءُوس, يَسۡتَهۡزِءُون
        if (base == kAlefHamzaAbove && next_is_bare_alef) {
          base = SeatBeforeAlef(u, w.size() == i + 2, final_maksura);
          skip_alef = true;
        }
      } else if (i > 0 && (w[i - 1].base == kAlef || w[i - 1].Has(kDaggerAlef)) &&
                 VowelOf(u) == Vowel::kKasra && yeh_follows) {
        base = kYehHamza;  // إِسۡرَٰٓءِيل
      }
    } else if (base == kAlefMaksura && u.Has(kDaggerAlef)) {
      u.Drop(kDaggerAlef);
      if (next && IsLetter(next->base)) {
        base = kAlef;  // ىٰ before an ending is alef (هَدَىٰنِي, ٱلتَّوۡرَىٰة)
      }
    } else if (base == kWaw && u.Has(kDaggerAlef) && next &&
               (next->base == kTehMarbuta || next->base == kAlef)) {
      base = kAlef;  // ٱلصَّلَوٰة, ٱلرِّبَوٰا
      u.Drop(kDaggerAlef);
      skip_alef = true;
    }
    if (base != 0) {
      out.push_back(base);
    }
    AppendMarks(u, out);
    if (final_maksura) {
      out.push_back(kAlefMaksura);
    }
    if (u.Has(kDaggerAlef)) {
      out.push_back(kAlef);
    }
    const bool pronoun_end = base == kHeh && !next;
    if (u.Has(kSmallWaw) && !pronoun_end) {
      out.push_back(kWaw);  // دَاوُۥدَ aside: يَلۡوُۥن
    }
    if (u.Has(kSmallYeh) && !pronoun_end) {
      out.push_back(kYeh);  // يُحۡيِۦ, إِۦلَٰفِهِمۡ
    }
    if (u.Has(kSmallHighYeh)) {
      out.push_back(kYeh);
    }
    if (u.Has(kSmallHighNoon)) {
      out.push_back(kNoon);
    }
  }
}

// A word that holds none of the signs the word rules look at is written
// as it is.
bool NeedsWordRules(std::u16string_view word) {
  for (const char16_t c : word) {
    const SignRule* rule = FindSignRule(c);
    if (rule && rule->sign == Sign::kInWord && c != kTatweel) {
      return true;
    }
  }
  return false;
}

void AppendMapped(char16_t c, std::u16string& out) {
  const SignRule* rule = FindSignRule(c);
  if (rule && rule->sign == Sign::kReplace) {
    out += rule->to;
  } else {
    out.push_back(c);
  }
}

}  // namespace

std::u16string ToPrintSpelling(std::u16string_view text) {
  std::u16string mapped;
  mapped.reserve(text.size());
  for (const char16_t c : text) {
    const std::u16string_view letters = PresentationFormLetters(c);
    if (letters.empty()) {
      AppendMapped(c, mapped);
    }
    for (const char16_t l : letters) {
      AppendMapped(l, mapped);
    }
  }

  std::u16string out;
  out.reserve(mapped.size());
  const std::u16string_view m = mapped;
  for (std::size_t i = 0; i < m.size();) {
    if (!IsWordCharacter(m[i])) {
      out.push_back(m[i++]);
      continue;
    }
    std::size_t end = i;
    while (end < m.size() && IsWordCharacter(m[end])) {
      ++end;
    }
    const std::u16string_view word = m.substr(i, end - i);
    if (NeedsWordRules(word)) {
      RewriteWord(word, out);
    } else {
      out += word;
    }
    i = end;
  }
  return out;
}

}  // namespace darvelo
