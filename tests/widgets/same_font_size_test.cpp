/*
 * Checks that texts sharing a SameFontSize take on the size that a long word among them shrinks
 * to, and go back to their own when that word is replaced. Each change is given a moment of app
 * time before Sizes reads the result.
 */
#include <gmock/gmock.h>

#include "support/scene_test.h"
#include "widgets/same_font_size.h"

namespace tarovin {
namespace {

using testing::Each;
using SameFontSizeTest = SceneTest;

constexpr float kMadeWith = 60;

Text& AddCell(Object& group, const std::string& word) {
  Text& text = group.Add("Cell", {}, {220, 90}).Add<Text>(word);
  text.fontSize = kMadeWith;
  text.minFontSize = 10;
  group.Get<SameFontSize>()->texts.emplace_back(text);
  return text;
}

std::vector<float> Sizes() {
  std::vector<float> sizes;
  for (const auto& text : FindFirst<SameFontSize>()->texts) sizes.push_back(text->fontSize);
  return sizes;
}

TEST_F(SameFontSizeTest, ATextAddedLaterIsMeasuredWithTheOthersAtItsOwnSize) {
  Show([](SceneBuilder& scene) {
    Object& group = scene.Add("Card");
    group.Add<SameFontSize>();
    AddCell(group, "SOL");
    AddCell(group, "LUA");
  });
  EXPECT_THAT(Sizes(), Each(kMadeWith));

  Text& late = AddCell(*Find("Card"), "HIPOPÓTAMO");
  app->Wait(0.1);
  const float shrunk = late.ShownFontSize();
  // Without this, the next check could pass with nothing shrunk and every text still at 60.
  ASSERT_LT(shrunk, kMadeWith);
  EXPECT_THAT(Sizes(), Each(shrunk)) << "a long word sets its neighbors at its own size";

  // By now each fontSize holds the shrunk value, so 60 returns only if the size before shrinking
  // was kept somewhere.
  late.text = "MAR";
  app->Wait(0.1);
  EXPECT_THAT(Sizes(), Each(kMadeWith)) << "and gives them back theirs when it goes";
}

}  // namespace
}  // namespace tarovin
