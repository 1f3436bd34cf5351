#pragma once

#include <QString>
#include <QStringList>

namespace darvelo {

// The fonts the program names are those of the original desktop ("Traditional
// Arabic", "Tahoma", "MS Sans Serif", "Arial"); settings keep these names.
// Where such a font is not installed, Qt draws the first installed one of
// its substitutes instead.

// The substitutes of `family`, best first; empty for a family we do not map.
QStringList FontSubstitutes(const QString& family);

// Registers the substitutes of every font the program names with
// QFont::insertSubstitutions: "Traditional Arabic" → Amiri (Debian package
// fonts-hosny-amiri), then Noto Naskh Arabic; the Latin fonts → DejaVu Sans
// (fonts-dejavu-core), then Noto Sans and Liberation Sans. Call once at
// program start, after the QGuiApplication exists and before any text is
// laid out; calling it again changes nothing.
void InstallFontSubstitutions();

}  // namespace darvelo
