#pragma once

#include <cstdint>

#include <QColor>

namespace darvelo {

// The colour of a packed value red + 256 * green + 65536 * blue (written
// &H00BBGGRR: 255 is red, 16711680 blue). Bits above the 24 colour bits
// are ignored.
QColor PackedColor(std::int32_t packed);

// The packed value of `color` (its alpha is ignored): the inverse of
// PackedColor, for storing a colour the user chose.
std::int32_t PackColor(const QColor& color);

}  // namespace darvelo
