#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace darvelo {

// A font of the result panes with the colour of its text, as the font
// dialog hands it over.
struct FontChoice {
  std::u16string name;
  double size = 0;         // points; the dialog may give halves
  std::int32_t color = 0;  // packed &H00BBGGRR
};

// The font and colour dialogs of the options window. A cancelled dialog
// gives nullopt. Tests replace the dialogs with answers of their own.
class FontColorChooser {
 public:
  virtual ~FontColorChooser() = default;
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& given, QWidget* parent) = 0;
  virtual std::optional<std::int32_t> ChooseColor(std::int32_t given, QWidget* parent) = 0;
};

// The dialogs of Qt: a font dialog with a colour button for the text, and
// the colour dialog.
std::unique_ptr<FontColorChooser> MakeDialogChooser();

// A chosen font size as a whole number of points: halves go to the even
// number (10.5 gives 10, 11.5 gives 12), and the result stays within the
// sizes the settings keep.
std::int16_t RoundFontSize(double points);

}  // namespace darvelo
