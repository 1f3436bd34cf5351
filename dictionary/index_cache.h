#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/result.h"
#include "dictionary/settings_store.h"

namespace darvelo {

// Where the index cache check keeps what it compares (application "frmMain").
inline constexpr std::string_view kMainFormApplication = "frmMain";
inline constexpr std::string_view kSizeSection = "Size";
inline constexpr std::string_view kSizeKey = "Size";
inline constexpr std::string_view kSizeFingerprintKey = "SizeFingerprint";
inline constexpr std::string_view kTambahanSection = "sizemufrodat";
inline constexpr std::string_view kTambahanSizeKey = "sizemufrodat";
inline constexpr std::string_view kTambahanFingerprintKey = "sizemufrodatFingerprint";
// The fingerprint stored for a tambahan.txt that is not there.
inline constexpr std::u16string_view kAbsentFingerprint = u"absent";

// A 64-bit content fingerprint (FNV-1a) as 16 hexadecimal digits.
std::u16string ContentFingerprint(std::string_view bytes);

// IndexCacheCheck: deletes the index cache in `home` when the dictionary
// text or tambahan.txt (nullopt: absent) no longer is what the cache was
// built from: a stored byte length differs, a stored fingerprint differs,
// or tambahan.txt appeared or went away. Then stores the present lengths and
// fingerprints. An absent length never deletes the cache; an absent
// fingerprint does (it was never recorded, so the cache cannot be trusted).
// Fails only when a stale cache cannot be deleted.
Result<Done> IndexCacheCheck(const std::filesystem::path& home, std::string_view dictionary_text,
                             std::optional<std::string_view> tambahan, SettingsStore& settings);

}  // namespace darvelo
