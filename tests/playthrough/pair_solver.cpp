#include <algorithm>

#include "engine/image.h"
#include "framework/activity/mission.h"
#include "support/solver.h"

namespace tarovin {
namespace {

/// Whether what can be seen on `tile` is a side of the document's answer of that index.
bool Shows(const Object& tile, Missao& mission, int index) {
  const auto sides = Split(At(mission.GetRespostas(), index).GetResposta(), '/');
  const Image& picture = *tile.Child(0).Get<Image>();
  const Text& text = *tile.FindChild("Text")->Get<Text>();
  const auto& pictures = mission.GetRespostasSprs();

  if (text.Owner().IsActive() && text.color.a > 0 && !text.text.empty()) {
    return std::find(sides.begin(), sides.end(), text.text) != sides.end();
  }
  if (index < Count(pictures)) return picture.sprite == pictures[index];
  return picture.color == ColorExtension::stringToColor(sides.front());
}

/// The tiles, the two of each pair after each other.
std::vector<Ref<Object>> TilesByPair() {
  std::vector<Ref<Object>> tiles;
  for (int i = 0; i < Count(CurrentMission().GetRespostas()); ++i) {
    for (Object& tile : Find("Answers")->Children()) {
      if (Shows(tile, CurrentMission(), i)) tiles.emplace_back(tile);
    }
  }
  if (Count(tiles) != Find("Answers")->ChildCount()) throw Fault("the board is ambiguous");
  return tiles;
}

const SolverFor kPair("pair", [](const Play& play) {
  return play.AnswerAll([&](bool right) {
    play.look(fmt::format("mission{}", Play::Hits() + 1));
    auto tiles = TilesByPair();
    if (!right) std::swap(tiles[1], tiles[2]);
    for (const Ref<Object>& tile : tiles) play.app.Tap(*tile);
    play.Confirm();
  });
});

}  // namespace
}  // namespace tarovin
