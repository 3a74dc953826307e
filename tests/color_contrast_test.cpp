/*
 * Checks the contrast arithmetic on known colour pairs, then the two functions that change a
 * colour until it reaches a wanted ratio against a background. Most adjusted results are compared
 * as exact colours, so a change in rounding or step size shows even when the ratio is still met.
 */
#include "ui/color_contrast.h"

#include <gtest/gtest.h>

namespace tessavel::color_contrast {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kDarkGrey{0x2A, 0x2A, 0x2A};

TEST(ContrastRatio, FollowsTheGuidelinesFormula) {
  // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
  EXPECT_NEAR(ContrastRatio(kWhite, kBlack), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kBlue, kWhite), 8.59, 0.01);
  EXPECT_NEAR(ContrastRatio(kBlue, kDarkGrey), 1.67, 0.01);
  EXPECT_NEAR(ContrastRatio(Rgb{0x76, 0x76, 0x76}, kWhite), 4.54, 0.01);
  EXPECT_EQ(ContrastRatio(kDarkGrey, kDarkGrey), 1.0);
}

TEST(ReadableOn, KeepsAColourThatIsReadableAndLightensOrDarkensOneThatIsNot) {
  const struct {
    Rgb colour, background;
    double ratio;
    Rgb expected;
  } cases[] = {
      {kBlue, kWhite, kTextRatio, kBlue},                  // the light scheme: as it is
      {kBlue, kDarkGrey, kTextRatio, Rgb{130, 130, 255}},  // the hue kept, just enough
      {kBlue, Rgb{0x35, 0x35, 0x35}, kTextRatio, Rgb{146, 146, 255}},
      {Rgb{255, 255, 0}, kWhite, kTextRatio, Rgb{122, 122, 0}},  // yellow darkened on white
      {kBlack, kBlack, kTextRatio, Rgb{117, 117, 117}},
  };
  for (const auto& c : cases) {
    const Rgb got = ReadableOn(c.colour, c.background, c.ratio);
    // Without the casts the channels would be printed as characters.
    EXPECT_EQ(got, c.expected) << int(got.red) << "," << int(got.green) << "," << int(got.blue);
    EXPECT_GE(ContrastRatio(got, c.background), c.ratio);
  }
}

TEST(MixUntilContrast, StopsAtTheFirstStepThatStandsOut) {
  const Rgb frame = MixUntilContrast(kDarkGrey, kWhite, kDarkGrey, kNonTextRatio);
  EXPECT_GE(ContrastRatio(frame, kDarkGrey), kNonTextRatio);
  // Mixing grey towards white keeps the three channels equal, so one less in each is the shade
  // just before.
  const Rgb one_step_less{static_cast<std::uint8_t>(frame.red - 1),
                          static_cast<std::uint8_t>(frame.green - 1),
                          static_cast<std::uint8_t>(frame.blue - 1)};
  EXPECT_LT(ContrastRatio(one_step_less, kDarkGrey), kNonTextRatio);
  // Nothing between reaches 21:1 but the target itself.
  EXPECT_EQ(MixUntilContrast(kDarkGrey, kWhite, kBlack, 22.0), kWhite);
}

}  // namespace
}  // namespace tessavel::color_contrast
