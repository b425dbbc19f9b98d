#include "engine/animator.h"
#include "engine/camera.h"
#include "scenes/gallery.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using platform::Mark;
using Drawing = SceneTest;

Mark Square(float x) { return {platform::BoxMark{}, {x, 10, 10, 10}, {}, {0, 0, 1000, 1000}}; }

TEST(Damage, CoversWhatCameWentOrChangedPlacesAndNothingElse) {
  const auto covered = [](const std::vector<Mark>& before, const std::vector<Mark>& after) {
    std::vector<float> squares;
    for (const Rect& rect : DamageBetween(before, after)) squares.push_back(rect.Center().x - 5);
    std::sort(squares.begin(), squares.end());
    return squares;
  };
  const Mark a = Square(100), b = Square(200), c = Square(300);
  EXPECT_THAT(covered({a, b, c}, {a, b, c}), testing::IsEmpty());
  EXPECT_THAT(covered({a, b, c}, {a, c}), testing::ElementsAre(200));
  EXPECT_THAT(covered({a, c}, {a, b, c}), testing::ElementsAre(200));
  EXPECT_THAT(covered({a, b}, {c, b}), testing::ElementsAre(100, 300));
  EXPECT_THAT(covered({a, b}, {b, a}), testing::SizeIs(1));

  // What its clip hides whole changes no pixel, however many others change with it.
  const Mark hidden = Square(5000), hiddenToo = Square(6000);
  EXPECT_THAT(covered({a, hidden}, {a, hiddenToo}), testing::IsEmpty());
  std::vector<Mark> before{hidden}, after{hiddenToo};
  for (int square = 0; square < 20; ++square) before.push_back(Square(40.0f * square));
  for (const Rect& rect : DamageBetween(before, after)) EXPECT_LE(rect.Max().x, 40 * 19 + 13);
}

TEST(Damage, ChangesScatteredInGroupsAreRepaintedAsTheirGroups) {
  // Confetti over four corners of the screen, the pieces of each corner interleaved with the others.
  const auto piece = [](int index) {
    const float corner = 900.0f * static_cast<float>(index % 2);
    const float row = 900.0f * static_cast<float>(index / 2 % 2);
    const float step = 8.0f * static_cast<float>(index / 4);
    return Mark{platform::BoxMark{}, {corner + step, row + step, 4, 4}, {}, {0, 0, 1000, 1000}};
  };
  std::vector<Mark> after;
  for (int index = 0; index < 60; ++index) after.push_back(piece(index));

  float painted = 0;
  for (const Rect& rect : DamageBetween({}, after)) painted += rect.width * rect.height;
  // Each corner's pieces lie within 116 pixels square.
  EXPECT_LE(painted, 4 * 116.0f * 116.0f);
}

TEST_F(Drawing, PaintingOnlyTheChangesEndsInTheSamePictureAsPaintingAll) {
  Show(BuildGallery);
  app->paints = true;
  const Ref<Object> form = Find("Form");
  form->Add<Animator>()
      .On("go", Animation()
                    .Move(form, {0, 0}, 0.2f)
                    .Turn(form, 20, 0.1f)
                    .Scale(form, 0.7f, 0.2f)
                    .Then()
                    .Turn(form, 0, 0.1f)
                    .Hide(Find("Tiles")))
      .SetTrigger("go");
  app->Wait(0.5);
  EXPECT_EQ(form->position, Vec2{});

  const std::string patched = app->platform.ScreenPng();
  Display().Refresh();
  EXPECT_TRUE(patched == app->platform.ScreenPng());
}

// A picture that zooms is drawn from a raster of a nearby size, and only at rest at its own.
TEST_F(Drawing, ASizeThatChangesInStepsIsAZoomUntilItHasBeenKeptAMoment) {
  Show([](SceneBuilder& scene) { scene.Stage().Add("Square", {}, {200, 200}).Add<Box>(kWhite); });
  const Ref<Object> square = Find("Square");
  std::vector<bool> zooming;
  app->afterFrame = [&] {
    std::vector<Mark> marks;
    for (const auto& placed : PlaceRenderers(*Camera::All().front())) {
      if (&placed.component->Owner() == square.Pointer()) placed.component->Paint(marks, placed);
    }
    zooming.push_back(marks.at(0).zooming);
  };
  app->Step();
  for (int growth = 0; growth < 3; ++growth) {
    square->scale *= 1.03f;
    app->Wait(3 * app->frameSeconds);  // as a drag moves it on only some frames
  }
  app->Wait(12 * app->frameSeconds);

  // The last step is seen on frame 7, and the square keeps its size from then on.
  std::vector<bool> expected(1, false);
  expected.resize(7 + 8 + 1, true);
  expected.resize(1 + 9 + 12, false);
  EXPECT_EQ(zooming, expected);
}

TEST_F(Drawing, TextWrapsThenShrinksAndOnlyThenOverflows) {
  Ref<Text> text;
  Show([&](SceneBuilder& scene) {
    text = kit::Label(scene.Stage(), "Text", {}, {400, 140}, {.size = 60});
  });
  // As on a desktop, whatever the screen.
  text->minFontSize = theme::kSmallestText;
  text->readableFontSize = 0;
  text->breaksAtHyphens = false;

  text->text = "uma frase curta assim";
  EXPECT_EQ(text->ShownFontSize(), 60);
  EXPECT_GT(text->LocalBounds().height, 120);
  text->text = "uma frase um pouco mais comprida";
  EXPECT_LT(text->ShownFontSize(), 60);
  EXPECT_FALSE(text->Overflows());
  text->text = "inconstitucionalissimamente";
  EXPECT_EQ(text->ShownFontSize(), theme::kSmallestText);
  EXPECT_TRUE(text->Overflows());

  // Given room past its sides, it takes that rather than break the word.
  text->spill = {100, 0};
  EXPECT_EQ(text->ShownFontSize(), theme::kSmallestText);
  EXPECT_FALSE(text->Overflows());
  EXPECT_GT(text->LocalBounds().width, 400);
  EXPECT_LE(text->LocalBounds().width, 600);
  text->text = "uma frase curta assim";
  EXPECT_EQ(text->ShownFontSize(), 60);
  EXPECT_LE(text->LocalBounds().width, 400);

  // Kept readable, as on a handheld, it breaks lines and takes that room before it shrinks.
  text->spill = {0, 60};
  text->readableFontSize = 56;
  text->text = "uma frase um pouco mais comprida";
  EXPECT_EQ(text->ShownFontSize(), 56);
  EXPECT_FALSE(text->Overflows());
  EXPECT_GT(text->LocalBounds().height, 140);

  // A word too long for a line at that size is cut at its hyphens only where a line may end there.
  text->text = "porta-retratos-coloridos";
  EXPECT_LT(text->ShownFontSize(), 56);
  text->breaksAtHyphens = true;
  EXPECT_GE(text->ShownFontSize(), 56);
  EXPECT_FALSE(text->Overflows());

  // Below that size it shrinks no further than it must.
  text->text = "inconstitucionalissimamente";
  text->Owner().size.x = text->WidthOf(text->text) / text->ShownFontSize() * 55;
  EXPECT_GT(text->ShownFontSize(), 54.9f);
  EXPECT_LE(text->ShownFontSize(), 55);
  EXPECT_FALSE(text->Overflows());
}

}  // namespace
}  // namespace tarovin
