// Writes the entries of a dictionary text in the input formats of the peer
// dictionaries that bench/peers.sh compares with, one record per key of
// each entry, in UTF-8:
//
//   peer_export tab DICTIONARY.txt OUT.tab      (StarDict tabfile: key TAB text)
//   peer_export jargon DICTIONARY.txt OUT.txt   (dictfmt -j: ":key:text")
//
// The text of a record is the display line of every entry that has the key
// (meaning "  =  " entry text), one a line in entry order, so every program
// answers a key with the same entries.

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/cp1256.h"
#include "dictionary/file_io.h"
#include "dictionary/record_format.h"
#include "dictionary/utf8.h"

namespace {

int Export(const std::string& format, const std::string& in, const std::string& out) {
  using namespace darvelo;
  Result<std::string> bytes = ReadFileBytes(in);
  if (!bytes.ok()) {
    std::cerr << bytes.error().Text() << "\n";
    return 1;
  }
  const std::u16string text = DecodeCp1256(bytes.value());
  RecordReader reader(text, in);
  std::vector<std::string> order;
  std::unordered_map<std::string, std::vector<std::string>> entries;
  while (!reader.AtEnd()) {
    Result<Record> record = reader.Next(4);
    if (!record.ok()) {
      std::cerr << record.error().Text() << "\n";
      return 1;
    }
    const Record& r = record.value();
    const std::string display =
        EncodeUtf8(std::u16string(r.fields[1]) + u"  =  " + std::u16string(r.fields[2]));
    std::u16string_view keys = r.fields[3];
    while (!keys.empty()) {
      const std::size_t space = keys.find(u' ');
      const std::u16string_view key = keys.substr(0, space);
      keys = space == std::u16string_view::npos ? std::u16string_view() : keys.substr(space + 1);
      if (key.empty()) {
        continue;
      }
      const std::string k = EncodeUtf8(key);
      std::vector<std::string>& lines = entries[k];
      if (lines.empty()) {
        order.push_back(k);
      }
      lines.push_back(display);
    }
  }
  std::string file;
  for (const std::string& k : order) {
    const std::vector<std::string>& lines = entries[k];
    file += format == "tab" ? k + "\t" : ":" + k + ":";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // A tabfile writes a line break as "\n"; dictfmt continues a
      // definition on lines that do not start with ":".
      file += (i == 0 ? "" : format == "tab" ? "\\n" : "\n  ") + lines[i];
    }
    file += "\n";
  }
  std::ofstream(out, std::ios::binary) << file;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::string(argv[1]) != "tab" && std::string(argv[1]) != "jargon")) {
    std::cerr << "usage: peer_export tab|jargon DICTIONARY.txt OUT\n";
    return 2;
  }
  return Export(argv[1], argv[2], argv[3]);
}
