#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace darvelo {

// Our UTF-16 text as a QString: the same code units, no conversion.
inline QString Q(std::u16string_view s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace darvelo
