#pragma once

#include <string_view>

namespace darvelo {

// The fuzz targets. Each runs one input through a part of the engine and
// checks what that part promises beyond "no crash"; false when a promise
// is broken. Crashes, leaks and undefined behaviour are the sanitizers'.
// The libFuzzer entry (fuzz_entry.cpp) aborts on false; the regression
// test replays the inputs that once failed.

// Input: a role byte, then a file of a small program folder (see the .cpp).
bool FuzzRecordFormat(std::string_view input);
// Input: bytes to decode, and the same bytes as UTF-16LE to encode.
bool FuzzCp1256(std::string_view input);
// Input: a flag byte, then pattern and text separated by the first NUL.
bool FuzzPatternMatch(std::string_view input);
// Input: a flag byte (lookup options), then the query.
bool FuzzLookup(std::string_view input);
// Input: a flag byte (lookup and analysis options), then the query.
bool FuzzAnalysis(std::string_view input);
// Input: a flag byte, then the text to bring to print spelling.
bool FuzzPrintSpelling(std::string_view input);
// Input: a byte (bit 0: values in UTF-16LE, else UTF-8; the rest: the first
// key), then values separated by NUL, stored under the keys in turn.
bool FuzzSettingsValues(std::string_view input);
// Input: UTF-16LE text of a run (the RTF writer of the result panes).
bool FuzzRtfWriter(std::string_view input);
// Input: a double-clicked text, also read as an example source (UTF-8).
bool FuzzExampleNumber(std::string_view input);

}  // namespace darvelo
