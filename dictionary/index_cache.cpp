/*
 * Decides whether the index cache in the program folder still matches the dictionary text and
 * tambahan.txt, and computes the fingerprints that decide it. FingerprintHasher turns bytes, whole
 * or in pieces, into 16 hex digits; ContentFingerprint and FileContentFingerprint wrap it and
 * agree whenever a file keeps its length while read. The four fingerprints live in Inex.sig as
 * four CRLF lines, written by FormatCacheFingerprints and strictly read back by
 * ParseCacheFingerprints. IndexCacheCheck compares them, or else the byte lengths in the settings,
 * deletes a stale cache and then records the present lengths.
 */
#include "dictionary/index_cache.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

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
  // The present length is the default, so an absent setting reads as equal and never marks the
  // cache stale.
  const std::u16string stored =
      settings.Get(kMainFormApplication, section, key, DecimalText(present));
  // At most 19 digits, so value * 10 + digit cannot overflow 64 bits. Example: stored "1200" with
  // present 1234 gives true.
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

// Deliberate: a setting is written only when its text changes, so a start
// where nothing changed writes nothing.
void SaveIfDifferent(SettingsStore& settings, std::string_view section, std::string_view key,
                     const std::u16string& value) {
  // An absent setting reads as empty, so a first start saves any non-empty value.
  if (settings.Get(kMainFormApplication, section, key, u"") != value) {
    settings.Save(kMainFormApplication, section, key, value);
  }
}

constexpr std::uint64_t kMultiplier = 0xff51afd7ed558ccdull;

std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= kMultiplier;
  h ^= h >> 33;
  return h;
}

// Paired by index with the CacheFingerprints fields in Format and Parse, so this order is the
// order of lines in the file.
constexpr std::string_view kFieldNames[] = {"dictionary", "tambahan", "abjad", "cache"};

// Accepts kAbsentFingerprint or exactly 16 lowercase hex digits, the form Finish writes.
bool IsFingerprint(std::string_view text) {
  if (text == kAbsentFingerprint) {
    return true;
  }
  if (text.size() != 16) {
    return false;
  }
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

}  // namespace

namespace {

// The fingerprint of bytes that may come in pieces: four independent lanes
// of 8 bytes, so the multiplications overlap (a whole dictionary text costs
// well under a millisecond). The total length, known ahead, seeds a lane.
class FingerprintHasher {
 public:
  // Seeding lane 3 with the announced length means equal bytes give equal fingerprints only when
  // both hashers were announced the same length.
  explicit FingerprintHasher(std::uint64_t total_size)
      : lane_{0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull,
              0x27d4eb2f165667c5ull ^ total_size} {}

  void Add(std::string_view bytes) {
    size_ += bytes.size();
    // A partly filled block is completed first. Example: after 40 bytes (one block absorbed, 8
    // pending), adding 30 takes 24 to absorb that block and keeps the last 6 pending.
    if (pending_ > 0) {
      const std::size_t take = std::min(bytes.size(), kBlock - pending_);
      std::memcpy(block_ + pending_, bytes.data(), take);
      pending_ += take;
      bytes.remove_prefix(take);
      if (pending_ < kBlock) {
        return;
      }
      Absorb(block_);
      pending_ = 0;
    }
    std::size_t i = 0;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
      Absorb(bytes.data() + i);
    }
    // Fewer than kBlock bytes stay pending, so the blocks absorbed are the same however the bytes
    // are split into pieces.
    std::memcpy(block_, bytes.data() + i, bytes.size() - i);
    pending_ = bytes.size() - i;
  }

  // The 16 hexadecimal digits; the length seen must be the one announced.
  std::string Finish() const {
    // The pending bytes fill the words and the rest stays zero; mixing in size_ keeps "a" and "a"
    // plus a zero byte apart.
    std::uint64_t tail[4] = {0, 0, 0, 0};
    std::memcpy(tail, block_, pending_);
    std::uint64_t hash = size_;
    for (int k = 0; k < 4; ++k) {
      hash = Mix(hash ^ Mix(lane_[k] ^ Mix(tail[k] + static_cast<std::uint64_t>(k))));
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int k = 15; k >= 0; --k) {
      text[static_cast<std::size_t>(k)] = kDigits[hash & 0xF];
      hash >>= 4;
    }
    return text;
  }

  std::uint64_t size() const { return size_; }

 private:
  static constexpr std::size_t kBlock = 32;

  void Absorb(const char* block) {
    for (int k = 0; k < 4; ++k) {
      std::uint64_t w;
      std::memcpy(&w, block + 8 * static_cast<std::size_t>(k), 8);
      lane_[k] = (lane_[k] ^ w) * kMultiplier;
      lane_[k] ^= lane_[k] >> 29;
    }
  }

  std::uint64_t lane_[4];
  char block_[kBlock] = {};
  std::size_t pending_ = 0;
  std::uint64_t size_ = 0;
};

}  // namespace

std::string ContentFingerprint(std::string_view bytes) {
  FingerprintHasher hasher(bytes.size());
  hasher.Add(bytes);
  return hasher.Finish();
}

Result<std::string> FileContentFingerprint(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t announced = std::filesystem::file_size(path, ec);
  // A size that cannot be read seeds 0 and then fails below, so any fingerprint returned was
  // seeded with the true length and equals ContentFingerprint of the same bytes.
  FingerprintHasher hasher(ec ? 0 : announced);
  Result<std::size_t> read =
      ReadFileInPieces(path, [&hasher](std::string_view piece) { hasher.Add(piece); });
  if (!read.ok()) {
    return read.error();
  }
  if (ec || read.value() != announced) {
    // Changed while it was read: its bytes as read are no longer its content.
    return LoadError{path.filename().string(), 0, "changed while it was read"};
  }
  return hasher.Finish();
}

std::string FormatCacheFingerprints(const CacheFingerprints& f) {
  const std::string* values[] = {&f.dictionary, &f.tambahan, &f.abjad, &f.cache};
  std::string out;
  for (std::size_t i = 0; i < 4; ++i) {
    out += std::string(kFieldNames[i]) + " " + *values[i] + "\r\n";
  }
  return out;
}

std::optional<CacheFingerprints> ParseCacheFingerprints(std::string_view bytes) {
  CacheFingerprints f;
  std::string* values[] = {&f.dictionary, &f.tambahan, &f.abjad, &f.cache};
  for (std::size_t i = 0; i < 4; ++i) {
    // Each line must end in CRLF and hold its own name, one space and a valid fingerprint; the
    // size test keeps line[name.size()] in range.
    const std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
      return std::nullopt;
    }
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 2);
    const std::string_view name = kFieldNames[i];
    if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
        line[name.size()] != ' ' || !IsFingerprint(line.substr(name.size() + 1))) {
      return std::nullopt;
    }
    *values[i] = std::string(line.substr(name.size() + 1));
  }
  if (!bytes.empty()) {
    return std::nullopt;
  }
  return f;
}

std::optional<CacheFingerprints> ReadCacheFingerprints(const std::filesystem::path& home) {
  // Missing, unreadable and malformed files all give nullopt, leaving the length check to decide.
  const auto path = FindFileNoCase(home, kCacheFingerprintFile);
  if (!path) {
    return std::nullopt;
  }
  Result<std::string> bytes = ReadFileBytes(*path);
  if (!bytes.ok()) {
    return std::nullopt;
  }
  return ParseCacheFingerprints(bytes.value());
}

void StoreDictionarySize(SettingsStore& settings, std::uint64_t size) {
  SaveIfDifferent(settings, kSizeSection, kSizeKey, DecimalText(size));
}

Result<std::optional<CacheFingerprints>> IndexCacheCheck(const std::filesystem::path& home,
                                                         std::string_view dictionary_text,
                                                         std::string_view dictionary_fingerprint,
                                                         std::optional<std::string_view> tambahan,
                                                         SettingsStore& settings) {
  const std::uint64_t size = dictionary_text.size();
  std::optional<CacheFingerprints> recorded = ReadCacheFingerprints(home);
  bool stale = false;
  // Only the dictionary and tambahan fingerprints are compared here; abjad and cache are left to
  // the caller.
  if (recorded) {
    const std::string tambahan_fingerprint =
        tambahan ? ContentFingerprint(*tambahan) : std::string(kAbsentFingerprint);
    stale = recorded->dictionary != dictionary_fingerprint ||
            recorded->tambahan != tambahan_fingerprint;
  } else {
    // Example: Size stored as "1000" and a dictionary text of 1002 bytes make the cache stale; the
    // tambahan length counts only when tambahan.txt is present.
    stale = StoredLengthDiffers(settings, kSizeSection, kSizeKey, size) ||
            (tambahan &&
             StoredLengthDiffers(settings, kTambahanSection, kTambahanSizeKey, tambahan->size()));
  }
  if (stale) {
    // A failed delete returns before the lengths are stored, so the next start checks again.
    for (const std::string_view name : {std::string_view("inex.txt"), kCacheFingerprintFile}) {
      if (const auto file = FindFileNoCase(home, name)) {
        std::error_code ec;
        std::filesystem::remove(*file, ec);
        if (ec) {
          return LoadError{file->filename().string(), 0,
                           "cannot delete the outdated index cache: " + ec.message()};
        }
      }
    }
    recorded.reset();
  }
  // With tambahan.txt absent its stored length is left as it was.
  StoreDictionarySize(settings, size);
  if (tambahan) {
    SaveIfDifferent(settings, kTambahanSection, kTambahanSizeKey, DecimalText(tambahan->size()));
  }
  return recorded;
}

}  // namespace darvelo
