#pragma once

#include <cstdint>
#include <string>

namespace darvelo {

// The fonts, sizes and colours of the result panes: one record for the
// whole program, read from the settings at start and changed only by the
// options window. Colours are packed as red + 256 * green + 65536 * blue.
// A default-constructed record holds the defaults of a fresh store.
struct DisplaySettings {
  std::int16_t ukuran_huruf_arab = 19;                      // UkuranHurufArab: points
  std::int32_t warna_huruf_arab = 0;                        // WarnaHurufArab: black
  std::int32_t warna_latar = 15203326;                      // WarnaLatar: &H00E7FBFE, pale cream
  std::int16_t ukuran_huruf_latin = 9;                      // UkuranHurufLatin: points
  std::int32_t warna_huruf_latin = 16711680;                // WarnaHurufLatin: &H00FF0000, blue
  std::u16string jenis_huruf_arab = u"Traditional Arabic";  // JenisHurufArab
  std::u16string jenis_huruf_latin = u"Tahoma";             // JenisHurufLatin

  friend bool operator==(const DisplaySettings& a, const DisplaySettings& b) {
    return a.ukuran_huruf_arab == b.ukuran_huruf_arab && a.warna_huruf_arab == b.warna_huruf_arab &&
           a.warna_latar == b.warna_latar && a.ukuran_huruf_latin == b.ukuran_huruf_latin &&
           a.warna_huruf_latin == b.warna_huruf_latin && a.jenis_huruf_arab == b.jenis_huruf_arab &&
           a.jenis_huruf_latin == b.jenis_huruf_latin;
  }
  friend bool operator!=(const DisplaySettings& a, const DisplaySettings& b) { return !(a == b); }
};

}  // namespace darvelo
