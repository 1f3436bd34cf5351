/*
 * Maps the font family names the program stores to lists of fallback families and registers those
 * lists with Qt's substitution table, so text set in a family that is not installed is drawn in
 * the first installed substitute.
 */
#include "render/font_substitution.h"

#include <QFont>

namespace darvelo {

// Matching is exact and case-sensitive, so any spelling other than the four names listed gives an
// empty list.
QStringList FontSubstitutes(const QString& family) {
  if (family == QLatin1String("Traditional Arabic")) {
    return {QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic"),
            QStringLiteral("DejaVu Sans")};
  }
  if (family == QLatin1String("Tahoma") || family == QLatin1String("MS Sans Serif") ||
      family == QLatin1String("Arial")) {
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
            QStringLiteral("Liberation Sans")};
  }
  return {};
}

// The names looped over here must match the ones FontSubstitutes tests, because a family mapped
// there but missing here is never registered.
void InstallFontSubstitutions() {
  for (const char* family : {"Traditional Arabic", "Tahoma", "MS Sans Serif", "Arial"}) {
    const QString name = QString::fromLatin1(family);
    QFont::insertSubstitutions(name, FontSubstitutes(name));
  }
}

}  // namespace darvelo
