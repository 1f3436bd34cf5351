/*
 * Converts between QColor and the stored integer colour, which keeps red in the low byte.
 */
#include "render/packed_color.h"

namespace darvelo {

QColor PackedColor(std::int32_t packed) {
  // Converting to unsigned keeps the shifts defined for negative values; 16711680 gives (0, 0,
  // 255).
  const auto bits = static_cast<std::uint32_t>(packed);
  return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                static_cast<int>((bits >> 16) & 0xFF));
}

std::int32_t PackColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

}  // namespace darvelo
