/*
 * Builds, appends and reads back the memorisation list: MemorisationItem joins the two pane
 * selections into one item ending in a single CR LF, AppendMemorisation encodes it to Windows-1256
 * and appends it, and ReadMemorisation decodes the whole file and rewrites every line ending as CR
 * LF for display.
 */
#include "dictionary/memorisation_file.h"

#include <system_error>

#include "dictionary/cp1256.h"
#include "dictionary/file_io.h"

namespace darvelo {

std::optional<std::u16string> MemorisationItem(std::u16string_view fiil_selection,
                                               std::u16string_view isim_selection) {
  std::u16string s(fiil_selection);
  s += isim_selection;
  if (s.empty()) {
    return std::nullopt;
  }
  // Only one trailing CR LF is dropped before CR LF is added back, so "ab\r\n" gives "ab\r\n", not
  // "ab\r\n\r\n".
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, u"\r\n") == 0) {
    s.resize(s.size() - 2);
  }
  s += u"\r\n";
  return s;
}

Result<Done> AppendMemorisation(const std::filesystem::path& file, std::u16string_view item) {
  return AppendToFile(file, EncodeCp1256(item));
}

Result<std::u16string> ReadMemorisation(const std::filesystem::path& file) {
  std::error_code ec;
  // With an error_code, symlink_status does not throw; a path whose status is unknown or not found
  // reads as an empty list.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
    return std::u16string();
  }
  Result<std::string> bytes = ReadFileBytes(file);
  if (!bytes.ok()) {
    return bytes.error();
  }
  const std::u16string text = DecodeCp1256(bytes.value());
  // Line by line: CR LF, a lone LF or a lone CR ends a line; every line,
  // the last one too, is shown followed by CR LF.
  std::u16string shown;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string::npos) {
      end = text.size();
    }
    shown.append(text, start, end - start);
    shown += u"\r\n";
    // A CR directly followed by LF counts as one ending, so "a\r\nb" gives two lines while
    // "a\r\rb" gives three, the middle one empty.
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
        text[end + 1] == u'\n') {
      ++end;
    }
    start = end + 1;
  }
  return shown;
}

}  // namespace darvelo
