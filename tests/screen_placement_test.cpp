#include "ui/screen_placement.h"

#include <gtest/gtest.h>

namespace tessavel {
namespace {

TEST(CentreOnScreen, CentresTheOuterFrameUnrounded) {
  const struct {
    float screen_width, screen_height, window_width, window_height, left, top;
  } cases[] = {
      {15360, 11520, 5370, 3855, 4995, 3832.5f},  // an odd difference gives a half twip
      {12000, 9000, 12000, 9000, 0, 0},
      {3000, 2000, 5190, 3375, -1095, -687.5f},  // larger than the screen: overhangs both edges
  };
  for (const auto& c : cases) {
    const auto place =
        placement::CentreOnScreen(c.screen_width, c.screen_height, c.window_width, c.window_height);
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
  }
}

TEST(FitOnScreen, KeepsAPlaceThatFitsAndElseMovesJustEnough) {
  using placement::Rect;
  const Rect screen{0, 0, 1366, 728};  // a 1366x768 screen less a 40-pixel panel
  const struct {
    Rect frame;
    Rect placed;
  } cases[] = {
      {{95, 100, 491, 330}, {95, 100, 491, 330}},     // fits: where the table puts it
      {{190, 200, 982, 660}, {190, 68, 982, 660}},    // scale 2: up just enough
      {{1000, 200, 491, 330}, {875, 200, 491, 330}},  // past the right edge: left just enough
      {{-50, -20, 491, 330}, {0, 0, 491, 330}},       // above and left of the screen
      {{190, 200, 1500, 900}, {0, 0, 1500, 900}},     // larger than the screen: its corner shows
  };
  for (const auto& c : cases) EXPECT_EQ(placement::FitOnScreen(c.frame, screen), c.placed);
  // A second screen to the right of the first.
  EXPECT_EQ(placement::FitOnScreen({1400, 600, 491, 330}, {1366, 0, 1920, 1040}),
            (Rect{1400, 600, 491, 330}));
  EXPECT_EQ(placement::FitOnScreen({1400, 900, 491, 330}, {1366, 0, 1920, 1040}),
            (Rect{1400, 710, 491, 330}));
}

}  // namespace
}  // namespace tessavel
