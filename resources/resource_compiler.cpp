// Build-time converter of the UTF-8 sources in resources/ into the
// Windows-1256 files the program reads:
//
//   resource_compiler dictionary OUT.bin OUT.cpp [--roots ROOTS.txt] [--abjad ABJAD.txt]
//                     LEXICON.tsv...
//     (the options in any order; with an Alphabet, the index cache's keys are
//     prebuilt too)
//   resource_compiler pairs SOURCE.tsv OUT.txt     (syad.txt)
//   resource_compiler lines SOURCE.txt OUT.txt     (Dict.txt, Abjad.txt)
//
// Any row that cannot be encoded or breaks the row rules of the lexicon
// (resources/lexicon_source.h, the rules darvelo-lexicon-check applies too)
// stops the build with "file:line: message".

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/cp1256.h"
#include "dictionary/file_io.h"
#include "dictionary/index_cache.h"
#include "dictionary/key_index.h"
#include "dictionary/record_format.h"
#include "dictionary/root_table.h"
#include "dictionary/store_builder.h"
#include "dictionary/utf8.h"
#include "resources/lexicon_source.h"

namespace darvelo {
namespace {

struct SourceLine {
  std::u16string text;
  int line;
};

class Failure {
 public:
  void Report(const std::string& file, int line, const std::string& message) {
    std::cerr << file << ":" << line << ": " << message << "\n";
    ++count_;
  }
  int count() const { return count_; }

 private:
  int count_ = 0;
};

// The lines of a UTF-8 source, without comments ("#" first) and blank lines.
bool ReadSource(const std::string& path, std::vector<SourceLine>& lines) {
  Result<std::string> bytes = ReadFileBytes(path);
  if (!bytes.ok()) {
    std::cerr << bytes.error().Text() << "\n";
    return false;
  }
  for (auto& [number, text] : SourceLines(bytes.value())) {
    lines.push_back(SourceLine{std::move(text), number});
  }
  return true;
}

std::vector<std::u16string> SplitTabs(const std::u16string& text) {
  std::vector<std::u16string> fields(1);
  for (const char16_t c : text) {
    if (c == u'\t') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

// The rules a text field must keep to be written quoted and read back whole.
bool CheckTextField(const std::u16string& value, const std::string& what, const std::string& file,
                    int line, Failure& failure) {
  const std::vector<std::string> problems = TextFieldProblems(value, what);
  for (const std::string& problem : problems) {
    failure.Report(file, line, problem);
  }
  return problems.empty();
}

bool IsHex(const std::u16string& digits) {
  return std::all_of(digits.begin(), digits.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
  });
}

// "\uXXXX" escapes let the sources name invisible characters.
std::u16string Unescape(const std::u16string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\' && i + 5 < text.size() && text[i + 1] == u'u' &&
        IsHex(text.substr(i + 2, 4))) {
      std::string hex;
      for (std::size_t k = i + 2; k < i + 6; ++k) {
        hex.push_back(static_cast<char>(text[k]));
      }
      out.push_back(static_cast<char16_t>(std::stoul(hex, nullptr, 16)));
      i += 5;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

bool WriteOut(const std::string& path, const std::string& bytes) {
  Result<Done> r = WriteFileAtomically(path, bytes);
  if (!r.ok()) {
    std::cerr << r.error().Text() << "\n";
    return false;
  }
  return true;
}

// "ك ت ب" gives "كتب" (the row rules have checked the spacing).
std::u16string Radicals(const std::u16string& root) {
  std::u16string out;
  for (const char16_t c : root) {
    if (c != u' ') {
      out.push_back(c);
    }
  }
  return out;
}

// `text` as the body of a u"" literal in pieces: printable ASCII as it is,
// other characters as UTF-8, control characters as escapes (each closing its
// piece, so that no hexadecimal digit after it is read into the escape).
std::string Utf16Literal(std::u16string_view text) {
  std::string out = "    u\"";
  std::size_t piece = 0;
  for (const char16_t c : text) {
    if (piece >= 1024) {
      out += "\"\n    u\"";
      piece = 0;
    }
    if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\' && c != u'?') {
      out.push_back(static_cast<char>(c));
    } else if (c >= 0xA0 && (c < 0xD800 || c > 0xDFFF)) {
      out += EncodeUtf8(std::u16string_view(&c, 1));
    } else {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\x%X\" u\"", static_cast<unsigned>(c));
      out += escape;
    }
    ++piece;
  }
  return out + "\"";
}

std::string NumberList(const std::vector<std::uint32_t>& numbers) {
  std::string out = "{";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    out += (i % 16 == 0 ? "\n    " : " ") + std::to_string(numbers[i]) + ",";
  }
  return out + (numbers.empty() ? "0}" : "\n}");
}

// Where each of a run of texts starts, and where the last ends.
std::vector<std::uint32_t> Starts(const std::vector<std::uint32_t>& sizes) {
  std::vector<std::uint32_t> starts;
  starts.reserve(sizes.size() + 1);
  std::uint32_t start = 0;
  starts.push_back(start);
  for (const std::uint32_t size : sizes) {
    start += size;
    starts.push_back(start);
  }
  return starts;
}

// The KeyIndex that the index cache of the text holds for one Alphabet,
// decoded by the loader's own code, with its hash chains; empty without an
// Alphabet.
struct PrebuiltKeys {
  std::string cache_fingerprint;
  std::u16string arena;
  std::vector<std::uint32_t> sizes;
  std::vector<std::uint32_t> entries;
  std::vector<std::uint32_t> heads;
  std::vector<std::uint32_t> next;
  std::uint32_t mask = 0;
  std::u16string letters;
  std::vector<std::uint32_t> letter_positions;
};

bool BuildPrebuiltKeys(const std::string& text, const std::string& abjad, PrebuiltKeys& keys) {
  if (abjad.empty()) {
    return true;
  }
  StoreSources sources;
  sources.dictionary_text = text;
  sources.abjad = abjad;
  Result<BuiltStore> built = BuildDictionaryStore(sources);
  if (!built.ok()) {
    std::cerr << built.error().Text() << "\n";
    return false;
  }
  const std::string& cache = built.value().index_cache;
  Result<std::vector<IndexEntry>> parsed =
      ParseIndexCacheBytes(cache, keys.arena, built.value().store->entry_count(), "inex.txt");
  if (!parsed.ok()) {
    std::cerr << parsed.error().Text() << "\n";
    return false;
  }
  keys.cache_fingerprint = ContentFingerprint(cache);
  for (std::size_t i = 0; i + 1 < parsed.value().size(); ++i) {
    keys.sizes.push_back(static_cast<std::uint32_t>(parsed.value()[i].key.size()));
    keys.entries.push_back(static_cast<std::uint32_t>(parsed.value()[i].entry_no));
  }
  // Over the whole KeyIndex with its closing empty element, as a search
  // builds them at start.
  keys.mask = BuildKeyChains(parsed.value(), keys.heads, keys.next);
  for (const LetterIndexLine& line : BeriIndex(parsed.value())) {
    if (line.letter.size() != 1) {
      // Not one letter a line: left to the start to compute.
      keys.letters.clear();
      keys.letter_positions.clear();
      break;
    }
    keys.letters += line.letter;
    keys.letter_positions.push_back(static_cast<std::uint32_t>(line.position));
  }
  return true;
}

// The entries decoded here, as loading decodes them, so that a normal start
// reads none of the text.
std::string PrebuiltSource(const std::string& text_fingerprint, const DecodedEntries& entries,
                           const PrebuiltKeys& keys) {
  return "// The entry lines, decoded at build time.\n"
         "constexpr char16_t kArena[] =\n" +
         Utf16Literal(entries.arena) +
         ";\n\nconstexpr std::uint32_t kLineStarts[] = " + NumberList(Starts(entries.line_sizes)) +
         ";\n\nconstexpr std::uint32_t kMeaningSizes[] = " + NumberList(entries.meaning_sizes) +
         ";\n\n// The keys of the index cache, decoded at build time, and their hash chains.\n"
         "constexpr char16_t kKeyArena[] =\n" +
         Utf16Literal(keys.arena) +
         ";\n\nconstexpr std::uint32_t kKeyStarts[] = " + NumberList(Starts(keys.sizes)) +
         ";\n\nconstexpr std::int32_t kKeyEntries[] = " + NumberList(keys.entries) +
         ";\n\nconstexpr std::uint32_t kKeyHeads[] = " + NumberList(keys.heads) +
         ";\n\nconstexpr std::uint32_t kKeyNext[] = " + NumberList(keys.next) +
         ";\n\n// The LetterIndex of those keys.\n"
         "constexpr char16_t kLetters[] =\n" +
         Utf16Literal(keys.letters) +
         ";\n\nconstexpr std::int32_t kLetterPositions[] = " + NumberList(keys.letter_positions) +
         ";\n\n}  // namespace\n\n"
         "const PrebuiltEntries& EmbeddedPrebuiltEntries() {\n"
         "  static const PrebuiltEntries entries = [] {\n"
         "    PrebuiltEntries e;\n"
         "    e.text = EmbeddedDictionary();\n"
         "    e.text_fingerprint = \"" +
         text_fingerprint +
         "\";\n"
         "    e.roots = EmbeddedRoots();\n"
         "    e.lines = PackedTexts{kArena, kLineStarts, " +
         std::to_string(entries.line_sizes.size()) +
         "};\n"
         "    e.meaning_sizes = kMeaningSizes;\n"
         "    e.cache_fingerprint = \"" +
         keys.cache_fingerprint +
         "\";\n"
         "    e.keys = PackedTexts{kKeyArena, kKeyStarts, " +
         std::to_string(keys.sizes.size()) +
         "};\n"
         "    e.key_entries = kKeyEntries;\n" +
         (keys.heads.empty() ? std::string()
                             : "    e.key_chains = KeyChains{kKeyHeads, kKeyNext, " +
                                   std::to_string(keys.mask) + "u};\n") +
         "    e.letters = kLetters;\n"
         "    e.letter_positions = kLetterPositions;\n"
         "    e.letter_count = " +
         std::to_string(keys.letter_positions.size()) +
         ";\n"
         "    return e;\n"
         "  }();\n"
         "  return entries;\n}\n\n"
         "}  // namespace darvelo\n";
}

// A C++ string literal of `bytes`, in pieces of 4 KiB: long literals compile
// slowly.
std::string Literal(const char* name, const std::string& bytes) {
  std::string out = "constexpr char " + std::string(name) + "[] =\n";
  constexpr std::size_t kChunk = 4096;
  for (std::size_t start = 0; start < bytes.size(); start += kChunk) {
    out += "    \"";
    const std::size_t end = std::min(bytes.size(), start + kChunk);
    for (std::size_t i = start; i < end; ++i) {
      const unsigned char b = static_cast<unsigned char>(bytes[i]);
      if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
        out.push_back(static_cast<char>(b));
      } else {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\%03o", b);
        out += escape;
      }
    }
    out += "\"\n";
  }
  return out + "    \"\";\n\n";
}

std::string CppSource(const std::string& bytes, const std::string& roots,
                      const DecodedEntries& entries, const PrebuiltKeys& keys) {
  std::string out =
      "// Generated from resources/lexicon at build time; do not edit.\n"
      "#include \"resources/embedded_dictionary.h\"\n\n"
      "#include <cstdint>\n\n"
      "namespace darvelo {\nnamespace {\n\n";
  out += Literal("kText", bytes);
  out += Literal("kRoots", roots);
  out +=
      "}  // namespace\n\n"
      "std::string_view EmbeddedDictionary() {\n"
      "  return std::string_view(kText, sizeof kText - 1);\n}\n\n"
      "std::string_view EmbeddedRoots() {\n"
      "  return std::string_view(kRoots, sizeof kRoots - 1);\n}\n\nnamespace {\n\n";
  return out + PrebuiltSource(ContentFingerprint(bytes), entries, keys);
}

// The bytes of a file of lines (Dict.txt, Abjad.txt); false on a failure,
// which is reported.
bool LinesBytes(const std::string& source, std::string& bytes);

int CompileDictionary(const std::string& bin, const std::string& cpp,
                      const std::string& abjad_source, const std::string& roots_file,
                      std::vector<std::string> sources) {
  std::u16string alphabet;
  if (!abjad_source.empty()) {
    Result<std::string> abjad = ReadFileBytes(abjad_source);
    if (!abjad.ok()) {
      std::cerr << abjad.error().Text() << "\n";
      return 1;
    }
    alphabet = ParseAlphabet(abjad.value());
  }
  if (sources.empty()) {
    std::cerr << "resource_compiler: no lexicon source given\n";
    return 2;
  }
  std::sort(sources.begin(), sources.end());
  LexiconSource lexicon(alphabet);
  for (const std::string& source : sources) {
    Result<std::string> bytes = ReadFileBytes(source);
    if (!bytes.ok()) {
      std::cerr << bytes.error().Text() << "\n";
      return 1;
    }
    lexicon.AddSource(bytes.value(), source);
  }
  for (const LoadError& error : lexicon.errors()) {
    std::cerr << error.Text() << "\n";
  }
  if (!lexicon.errors().empty()) {
    return 1;
  }
  std::u16string text;
  std::vector<std::u16string> roots;
  for (const LexiconRow& row : lexicon.rows()) {
    roots.push_back(Radicals(row.root));
    text += row.kind;
    AppendFieldSeparator(text);
    AppendQuotedField(text, row.meaning);
    AppendFieldSeparator(text);
    AppendQuotedField(text, row.entry_text);
    AppendFieldSeparator(text);
    AppendQuotedField(text, row.keys_text);
    AppendRecordEnd(text);
  }
  std::string bytes = EncodeCp1256(text);
  bytes.append(3, '\0');
  Result<DecodedEntries> entries = DecodeEntries(bytes, "dictionary text");
  if (!entries.ok()) {
    std::cerr << entries.error().Text() << "\n";
    return 1;
  }
  std::string abjad;
  PrebuiltKeys keys;
  if ((!abjad_source.empty() && !LinesBytes(abjad_source, abjad)) ||
      !BuildPrebuiltKeys(bytes, abjad, keys)) {
    return 1;
  }
  // The root table goes beside the text, one root per row in row order;
  // the text and its record format stay as they are.
  const std::string root_table = FormatRootTable(roots);
  if (!WriteOut(bin, bytes) ||
      !WriteOut(cpp, CppSource(bytes, root_table, entries.value(), keys)) ||
      (!roots_file.empty() && !WriteOut(roots_file, root_table))) {
    return 1;
  }
  std::cout << "dictionary text: " << lexicon.rows().size() << " rows, " << bytes.size()
            << " bytes\n";
  return 0;
}

int CompilePairs(const std::string& source, const std::string& out) {
  std::vector<SourceLine> lines;
  if (!ReadSource(source, lines)) {
    return 1;
  }
  Failure failure;
  std::u16string text;
  for (const SourceLine& l : lines) {
    const std::vector<std::u16string> f = SplitTabs(l.text);
    if (f.size() != 2) {
      failure.Report(source, l.line,
                     "expected 2 TAB-separated fields, found " + std::to_string(f.size()));
      continue;
    }
    if (!CheckTextField(f[0], "form", source, l.line, failure) ||
        !CheckTextField(f[1], "replacement", source, l.line, failure)) {
      continue;
    }
    AppendQuotedField(text, f[0]);
    AppendFieldSeparator(text);
    AppendQuotedField(text, f[1]);
    AppendRecordEnd(text);
  }
  return failure.count() == 0 && WriteOut(out, EncodeCp1256(text)) ? 0 : 1;
}

bool LinesBytes(const std::string& source, std::string& bytes) {
  std::vector<SourceLine> lines;
  if (!ReadSource(source, lines)) {
    return false;
  }
  Failure failure;
  std::u16string text;
  for (const SourceLine& l : lines) {
    const std::u16string line = Unescape(l.text);
    if (!IsCp1256Encodable(line)) {
      failure.Report(source, l.line, "holds a character that Windows-1256 lacks");
      continue;
    }
    text += line;
    AppendRecordEnd(text);
  }
  bytes = EncodeCp1256(text);
  return failure.count() == 0;
}

int CompileLines(const std::string& source, const std::string& out) {
  std::string bytes;
  return LinesBytes(source, bytes) && WriteOut(out, bytes) ? 0 : 1;
}

}  // namespace
}  // namespace darvelo

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 4 && args[0] == "dictionary") {
    // The options, in any order, come before the lexicon sources.
    std::string abjad;
    std::string roots;
    std::size_t next = 3;
    while (next + 1 < args.size() && (args[next] == "--abjad" || args[next] == "--roots")) {
      (args[next] == "--abjad" ? abjad : roots) = args[next + 1];
      next += 2;
    }
    if (next < args.size() && args[next].rfind("--", 0) != 0) {
      return darvelo::CompileDictionary(
          args[1], args[2], abjad, roots,
          {args.begin() + static_cast<std::ptrdiff_t>(next), args.end()});
    }
  }
  if (args.size() == 3 && args[0] == "pairs") {
    return darvelo::CompilePairs(args[1], args[2]);
  }
  if (args.size() == 3 && args[0] == "lines") {
    return darvelo::CompileLines(args[1], args[2]);
  }
  std::cerr << "usage: resource_compiler dictionary OUT.bin OUT.cpp [--roots FILE] [--abjad FILE] "
               "LEXICON.tsv...\n"
               "       resource_compiler pairs|lines SOURCE OUT\n";
  return 2;
}
