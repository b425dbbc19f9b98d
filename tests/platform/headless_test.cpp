/*
 * Checks that the headless platform ends speech and video as `Advance` moves its virtual clock,
 * with no real waiting, and that it offers a page only when it was given an address.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"

namespace tarovin::platform {
namespace {

TEST(HeadlessPlatform, SpeechAndVideoEndByTheVirtualClock) {
  HeadlessPlatform platform;
  const Services& services = platform.GetServices();
  const double start = services.clock.UtcSeconds();
  services.speech.Speak({"Conte as maçãs", "pt-BR"});
  services.video.Play("HandheldSplash.mp4");

  platform.Advance(0.5);
  EXPECT_TRUE(services.speech.IsBusy());
  // One second in all ends the speech but not the video, which ends by the third.
  platform.Advance(0.5);
  EXPECT_FALSE(services.speech.IsBusy());
  EXPECT_TRUE(services.video.IsPlaying());
  platform.Advance(2);
  EXPECT_FALSE(services.video.IsPlaying());
  EXPECT_DOUBLE_EQ(services.clock.UtcSeconds(), start + 3);
}

TEST(HeadlessPlatform, HasAPageOnlyWithAnAddress) {
  EXPECT_EQ(HeadlessPlatform().GetServices().page, nullptr);

  HeadlessPlatform platform({.pageAddress = "https://a.test/?token=1&tokens=2#token=3"});
  Page& page = *platform.GetServices().page;
  // `tokens`, which merely begins alike, and the `token` after the `#` both stay.
  page.RemoveQueryValue("token");
  EXPECT_EQ(page.Address(), "https://a.test/?tokens=2#token=3");
}

}  // namespace
}  // namespace tarovin::platform
