/*
 * Builds a row of numbered tiles that share one record of the last pick, taps them as a player
 * would, and reads back which are highlighted. The builder wires the buttons to that record, the
 * reader checks marker and label color of each tile, and the test compares the names that come
 * back.
 */
#include "toolkit/helpers/number_picker.h"

#include "engine/controls.h"
#include "scenes/kit/tiles.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void BuildPicker(SceneBuilder& scene) {
  Object& row = scene.Add("Picker");
  auto& last = row.Add<DisableNumber>();
  for (const auto& tile :
       kit::TileGrid(row, "", 5, 5, {180, 180}, theme::kBrand, kit::Tile::Look::Dark)) {
    tile.AddMarker();
    tile.object.name = tile.AddText().text = std::to_string(tile.object.SiblingIndex() + 1);
    auto& number = tile.object.Add<SelectNumber>();
    number.btnLast = last;
    tile.object.Add<Button>().onClick.Add(number, &SelectNumber::EnableNumber);
  }
  scene.Add("Clear", {0, -300}, {180, 180})
      .Add<Button>()
      .onClick.Add(last, &DisableNumber::DisableLast);
}

std::vector<std::string> Highlighted() {
  std::vector<std::string> numbers;
  for (Object& button : Find("Picker")->Children()) {
    // IsActiveSelf looks at the marker alone, so a tile that is itself hidden still reports its
    // highlight. Child 0 is the marker and child 1 the text because the builder adds them in that
    // order.
    const bool on = button.Child(0).IsActiveSelf();
    EXPECT_EQ(button.Child(1).Get<Text>()->color, on ? kBlack : kWhite);
    if (on) numbers.push_back(button.name);
  }
  return numbers;
}

using NumberPicker = SceneTest;

TEST_F(NumberPicker, HighlightsOneOfItsShownButtonsAtATime) {
  Show(BuildPicker);
  app->Tap("Clear");
  app->Tap("3");
  app->Tap("5");
  EXPECT_THAT(Highlighted(), ElementsAre("5"));
  app->Tap("Clear");
  EXPECT_THAT(Highlighted(), IsEmpty());

  app->Tap("2");
  Find("2")->SetActive(false);
  app->Tap("4");
  EXPECT_THAT(Highlighted(), ElementsAre("2", "4")) << "a hidden button hears nothing";
}

}  // namespace
}  // namespace tarovin
