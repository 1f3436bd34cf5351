#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/result.h"
#include "dictionary/settings_store.h"

namespace darvelo {

// Where the index cache check keeps the lengths it compares: application
// "frmMain" (the main window's name), each key in a section of its own
// name. The one home of these names; settings/ reads them from here.
inline constexpr std::string_view kMainFormApplication = "frmMain";
inline constexpr std::string_view kSizeSection = "Size";
inline constexpr std::string_view kSizeKey = "Size";
inline constexpr std::string_view kTambahanSection = "sizemufrodat";
inline constexpr std::string_view kTambahanSizeKey = "sizemufrodat";

// The file beside the index cache that records what the cache was built
// from. It belongs to the program folder, so folders that share one user's
// settings do not disturb each other.
inline constexpr std::string_view kCacheFingerprintFile = "Inex.sig";
// The fingerprint recorded for a tambahan.txt that is not there.
inline constexpr std::string_view kAbsentFingerprint = "absent";

// A 64-bit content fingerprint as 16 hexadecimal digits. Not cryptographic:
// it tells a changed file from the one a cache was built from.
std::string ContentFingerprint(std::string_view bytes);

// The ContentFingerprint of a file's bytes, read in pieces without holding
// the whole file. A file that is missing, unreadable or not regular, or
// that changes its length while it is read: a LoadError naming it.
Result<std::string> FileContentFingerprint(const std::filesystem::path& path);

// What an index cache was built from, as recorded in kCacheFingerprintFile.
struct CacheFingerprints {
  std::string dictionary;  // the dictionary text
  std::string tambahan;    // tambahan.txt, or kAbsentFingerprint
  std::string abjad;       // Abjad.txt (the order of the groups)
  std::string cache;       // inex.txt itself

  bool operator==(const CacheFingerprints& o) const {
    return dictionary == o.dictionary && tambahan == o.tambahan && abjad == o.abjad &&
           cache == o.cache;
  }
};

// The bytes of kCacheFingerprintFile, and back. Anything that is not
// exactly such a file reads as nullopt (the cache is then checked deeply).
std::string FormatCacheFingerprints(const CacheFingerprints& fingerprints);
std::optional<CacheFingerprints> ParseCacheFingerprints(std::string_view bytes);

// The fingerprints recorded in `home`, or nullopt when there are none.
std::optional<CacheFingerprints> ReadCacheFingerprints(const std::filesystem::path& home);

// IndexCacheCheck: deletes the index cache of `home` when it was not built
// from the present dictionary text and tambahan.txt (nullopt: absent).
// With recorded fingerprints, they decide; without them, a stored byte
// length ("Size", "sizemufrodat") that differs from the present one does,
// and an absent length never deletes the cache. Then stores the present
// lengths, each only when its stored value differs. Returns the recorded
// fingerprints when they match the present texts (the caller still checks
// the cache's own and Abjad.txt's), else nullopt. Fails only when a stale
// cache cannot be deleted.
Result<std::optional<CacheFingerprints>> IndexCacheCheck(const std::filesystem::path& home,
                                                         std::string_view dictionary_text,
                                                         std::string_view dictionary_fingerprint,
                                                         std::optional<std::string_view> tambahan,
                                                         SettingsStore& settings);

// Stores "Size" (the dictionary text's byte length) when it differs.
void StoreDictionarySize(SettingsStore& settings, std::uint64_t size);

}  // namespace darvelo
