// Build-time converter of the UTF-8 sources in resources/ into the
// Windows-1256 files the program reads:
//
//   resource_compiler dictionary OUT.bin OUT.cpp [--roots ROOTS.txt] [--abjad ABJAD.txt]
//                     LEXICON.tsv...
//   resource_compiler pairs SOURCE.tsv OUT.txt     (syad.txt)
//   resource_compiler lines SOURCE.txt OUT.txt     (Dict.txt, Abjad.txt)
//
// Any row that cannot be encoded or breaks the row rules of the lexicon
// (resources/lexicon_source.h, the rules darvelo-lexicon-check applies too)
// stops the build with "file:line: message".

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/cp1256.h"
#include "dictionary/file_io.h"
#include "dictionary/record_format.h"
#include "dictionary/root_table.h"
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

bool WriteOut(const std::string& path, const std::string& bytes) {
  Result<Done> r = WriteFileAtomically(path, bytes);
  if (!r.ok()) {
    std::cerr << r.error().Text() << "\n";
    return false;
  }
  return true;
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

std::string CppSource(const std::string& bytes, const std::string& roots) {
  std::string out =
      "// Generated from resources/lexicon at build time; do not edit.\n"
      "#include \"resources/embedded_dictionary.h\"\n\n"
      "namespace darvelo {\nnamespace {\n\n";
  out += Literal("kText", bytes);
  out += Literal("kRoots", roots);
  out +=
      "}  // namespace\n\n"
      "std::string_view EmbeddedDictionary() {\n"
      "  return std::string_view(kText, sizeof kText - 1);\n}\n\n"
      "std::string_view EmbeddedRoots() {\n"
      "  return std::string_view(kRoots, sizeof kRoots - 1);\n}\n\n}  // namespace darvelo\n";
  return out;
}

int CompileDictionary(const std::string& bin, const std::string& cpp,
                      std::vector<std::string> args) {
  std::u16string alphabet;
  std::string roots_file;
  if (args.size() >= 2 && args[0] == "--roots") {
    roots_file = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() >= 2 && args[0] == "--abjad") {
    Result<std::string> abjad = ReadFileBytes(args[1]);
    if (!abjad.ok()) {
      std::cerr << abjad.error().Text() << "\n";
      return 1;
    }
    alphabet = ParseAlphabet(abjad.value());
    args.erase(args.begin(), args.begin() + 2);
  }
  std::vector<std::string> sources = std::move(args);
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
  // The root table goes beside the text, one root per row in row order;
  // the text and its record format stay as they are.
  const std::string root_table = FormatRootTable(roots);
  if (!WriteOut(bin, bytes) || !WriteOut(cpp, CppSource(bytes, root_table)) ||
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

int CompileLines(const std::string& source, const std::string& out) {
  std::vector<SourceLine> lines;
  if (!ReadSource(source, lines)) {
    return 1;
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
  return failure.count() == 0 && WriteOut(out, EncodeCp1256(text)) ? 0 : 1;
}

}  // namespace
}  // namespace darvelo

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 4 && args[0] == "dictionary") {
    return darvelo::CompileDictionary(args[1], args[2], {args.begin() + 3, args.end()});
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
