#include "dictionary/index_cache.h"

#include <system_error>

#include "dictionary/file_io.h"

namespace darvelo {
namespace {

std::u16string DecimalText(std::uint64_t n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

// A stored length that is no number counts as absent (the default).
bool StoredLengthDiffers(const SettingsStore& settings, std::string_view section,
                         std::string_view key, std::uint64_t present) {
  const std::u16string stored =
      settings.Get(kMainFormApplication, section, key, DecimalText(present));
  if (stored.empty() || stored.size() > 19) {
    return false;
  }
  std::uint64_t value = 0;
  for (const char16_t c : stored) {
    if (c < u'0' || c > u'9') {
      return false;
    }
    value = value * 10 + static_cast<std::uint64_t>(c - u'0');
  }
  return value != present;
}

}  // namespace

std::u16string ContentFingerprint(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  std::u16string text(16, u'0');
  for (int i = 15; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kDigits[hash & 0xF];
    hash >>= 4;
  }
  return text;
}

Result<Done> IndexCacheCheck(const std::filesystem::path& home, std::string_view dictionary_text,
                             std::optional<std::string_view> tambahan, SettingsStore& settings) {
  const std::uint64_t size = dictionary_text.size();
  const std::u16string fingerprint = ContentFingerprint(dictionary_text);
  bool stale =
      StoredLengthDiffers(settings, kSizeSection, kSizeKey, size) ||
      settings.Get(kMainFormApplication, kSizeSection, kSizeFingerprintKey, u"") != fingerprint;
  const std::u16string tambahan_fingerprint =
      tambahan ? ContentFingerprint(*tambahan) : std::u16string(kAbsentFingerprint);
  if (tambahan) {
    stale = stale ||
            StoredLengthDiffers(settings, kTambahanSection, kTambahanSizeKey, tambahan->size());
  }
  stale = stale || settings.Get(kMainFormApplication, kTambahanSection, kTambahanFingerprintKey,
                                kAbsentFingerprint) != tambahan_fingerprint;
  if (stale) {
    if (const auto cache = FindFileNoCase(home, "inex.txt")) {
      std::error_code ec;
      std::filesystem::remove(*cache, ec);
      if (ec) {
        return LoadError{cache->filename().string(), 0,
                         "cannot delete the outdated index cache: " + ec.message()};
      }
    }
  }
  settings.Save(kMainFormApplication, kSizeSection, kSizeKey, DecimalText(size));
  settings.Save(kMainFormApplication, kSizeSection, kSizeFingerprintKey, fingerprint);
  if (tambahan) {
    settings.Save(kMainFormApplication, kTambahanSection, kTambahanSizeKey,
                  DecimalText(tambahan->size()));
  }
  settings.Save(kMainFormApplication, kTambahanSection, kTambahanFingerprintKey,
                tambahan_fingerprint);
  return Done{};
}

}  // namespace darvelo
