/*
 * Checks that RoundFontSize rounds halves to the even neighbour (10.5 gives 10, 11.5 gives 12) and
 * clamps to 4 through 96, with negatives and NaN giving 4.
 */
#include "ui/font_color_chooser.h"

#include <limits>

#include <gtest/gtest.h>

namespace darvelo {
namespace {

struct RoundCase {
  const char* name;
  double points;
  int expected;
};

constexpr RoundCase kRoundCases[] = {
    {"Whole", 19.0, 19},     {"HalfDownToEven", 10.5, 10}, {"HalfUpToEven", 11.5, 12},
    {"BelowHalf", 9.4, 9},   {"AboveHalf", 9.6, 10},       {"TooSmall", 1.0, 4},
    {"TooLarge", 400.0, 96}, {"Negative", -12.0, 4},
};

TEST(RoundFontSizeTest, CaseTable) {
  for (const RoundCase& c : kRoundCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundFontSize(c.points), c.expected);
  }
  EXPECT_EQ(RoundFontSize(std::numeric_limits<double>::quiet_NaN()), 4);
}

}  // namespace
}  // namespace darvelo
