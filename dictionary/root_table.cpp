/*
 * Writes and parses the root table. FormatRootTable spaces the radicals out and encodes them to
 * UTF-8 after a header line that declares the count. ParseRootTable splits the bytes into lines
 * and strips a CR from each. It checks the declared count against the lines present and against
 * the entry count, then checks each decoded line with ParseRootLine and returns the first problem
 * with its line.
 */
#include "dictionary/root_table.h"

#include "dictionary/utf8.h"

namespace darvelo {
namespace {

constexpr char16_t kHamza = u'\u0621';
constexpr char16_t kLastLetter = u'\u064A';  // YEH
constexpr char16_t kTatweel = u'\u0640';

LoadError Error(std::string_view file_name, int line, std::string message) {
  return LoadError{std::string(file_name), line, std::move(message)};
}

// The lines of `bytes` split at LF; a last line without LF counts when it is
// not empty.
std::vector<std::string_view> Lines(std::string_view bytes) {
  // A final LF adds no empty line: "a\nb\n" gives two lines, and empty bytes give none, which the
  // header check then refuses.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, lf - start));
    start = lf + 1;
  }
  return lines;
}

// "ك ت ب" gives "كتب"; returns the problem, empty when there is none.
// Malformed UTF-8 decodes to U+FFFD, which is no radical.
std::string ParseRootLine(std::u16string_view line, std::u16string& root) {
  root.clear();
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Even positions hold radicals and odd ones single spaces: in "ك ت ب" positions 0, 2 and 4 are
    // letters, 1 and 3 spaces. An empty line passes and gives an empty root.
    const bool radical_place = i % 2 == 0;
    if (radical_place && !IsRadical(line[i])) {
      return "a radical must be one Arabic letter";
    }
    if (!radical_place && line[i] != u' ') {
      return "radicals must be separated by single spaces";
    }
    if (radical_place) {
      root.push_back(line[i]);
    }
  }
  // An even length means the last character sits at a space position, e.g. "ك " of length 2.
  if (!line.empty() && line.size() % 2 == 0) {
    return "a root must not end with a space";
  }
  return {};
}

}  // namespace

bool IsRadical(char16_t c) {
  // The range HAMZA to YEH contains tatweel (U+0640), so it is excluded on its own.
  return c >= kHamza && c <= kLastLetter && c != kTatweel;
}

std::string FormatRootTable(const std::vector<std::u16string>& roots) {
  std::string out(kRootTableMagic);
  // e.g. two roots give the header "darvelo-roots 1 2"; an empty root gives an empty line.
  out += std::to_string(roots.size()) + "\n";
  for (const std::u16string& root : roots) {
    std::u16string spaced;
    for (const char16_t radical : root) {
      if (!spaced.empty()) {
        spaced.push_back(u' ');
      }
      spaced.push_back(radical);
    }
    out += EncodeUtf8(spaced) + "\n";
  }
  return out;
}

Result<std::vector<std::u16string>> ParseRootTable(std::string_view bytes,
                                                   std::string_view file_name,
                                                   std::size_t entry_count) {
  std::vector<std::string_view> lines = Lines(bytes);
  for (std::string_view& line : lines) {
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
  }
  if (lines.empty() || lines[0].substr(0, kRootTableMagic.size()) != kRootTableMagic) {
    return Error(file_name, 1, "not a root table (the first line must be \"darvelo-roots 1 N\")");
  }
  const std::string_view count_text = lines[0].substr(kRootTableMagic.size());
  std::size_t declared = 0;
  // At most nine digits keeps declared below 10^9, so the accumulation cannot overflow.
  if (count_text.empty() || count_text.size() > 9) {
    return Error(file_name, 1, "the number of roots is missing or too long");
  }
  for (const char c : count_text) {
    if (c < '0' || c > '9') {
      return Error(file_name, 1, "the number of roots is not a number");
    }
    declared = declared * 10 + static_cast<std::size_t>(c - '0');
  }
  const std::size_t found = lines.size() - 1;
  if (declared != found) {
    return Error(file_name, 0,
                 "declares " + std::to_string(declared) + " roots but holds " +
                     std::to_string(found) + " (truncated or damaged)");
  }
  if (found != entry_count) {
    return Error(file_name, 0,
                 "holds " + std::to_string(found) + " roots but the dictionary text has " +
                     std::to_string(entry_count) + " entries: the table belongs to another text");
  }
  std::vector<std::u16string> roots(found);
  for (std::size_t i = 0; i < found; ++i) {
    const int line_no = static_cast<int>(i) + 2;
    const std::string_view line = lines[i + 1];
    const std::string problem = ParseRootLine(DecodeUtf8(line), roots[i]);
    if (!problem.empty()) {
      return Error(file_name, line_no, problem);
    }
  }
  return roots;
}

}  // namespace darvelo
