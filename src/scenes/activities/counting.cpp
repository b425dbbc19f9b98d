#include "templates/other/counting/counting.h"

#include <algorithm>

#include "scenes/activities/families.h"
#include "templates/choice/btn_down.h"

namespace tarovin {
namespace {

constexpr Vec2 kSettingSize{820, 744};
/// What the objects may take of the setting's picture.
constexpr Vec2 kRoom{660, 620};

/// The objects and the number keys stand in the same rows and columns.
struct Arrangement {
  int count;

  int Columns() const { return count > 6 ? 3 : 2; }
  Vec2 CellIn(Vec2 room, Vec2 gap = {}) const {
    return kit::CellSize(room, Columns(), (count + Columns() - 1) / Columns(), gap);
  }
};

void AddObjects(Object& board, const Options& options, Arrangement arrangement) {
  Object& questions = board.Add("Questions", {-290, 0}, kSettingSize);
  questions.Add<Image>(options.Picture());

  const auto sprites = options.Pictures();
  const Vec2 cell = arrangement.CellIn(kRoom);
  const float side = std::min(cell.x, cell.y) * 0.96f;
  int made = 0;
  for (const Vec2 place : kit::Grid(arrangement.count, arrangement.Columns(), cell, {})) {
    // Each stands a little off its place, so that they do not look like a table.
    const float stray = RandomFloat(-0.25f, 0.25f) * (cell.x - side);
    Object& object = questions.Add("Countable", place + Vec2{stray, 0}, {side, side});
    object.Add<Image>(At(sprites, made++ % std::max(Count(sprites), 1)));
    object.rotation = RandomFloat(-12, 12);
    object.Add<Animator>().OnShow(Animation().Fade(object, 0, 0).Fade(object, 1, 0.3f));
  }
  questions.Add<CountingQuestionContentManager>();
}

void AddNumberKeys(Object& board, const kit::Palette& palette, Arrangement arrangement) {
  constexpr Vec2 kGap{18, 20};
  Object& answers = board.Add("Answers", {425, 4});
  answers.Add<CountingAnswerContentManager>();

  const Vec2 size = arrangement.CellIn({550, 744}, kGap);
  int number = 0;
  for (const auto& tile :
       kit::TileGrid(answers.Add("Keys"), "Key", arrangement.count, arrangement.Columns(), size,
                     palette, kit::Tile::Look::Light, kGap)) {
    kit::WriteOn(tile.object, {.size = size.y * 0.66f, .font = Font::Reading}).text =
        std::to_string(++number);
    Object& marker = tile.AddMarker();
    marker.depth = 1;
    OnPress<CountingAnswerSelector>(tile.object).selection = marker;
  }
}

/// Objects in a setting, beside the numbers from 1 to as many as there can be.
void BuildCounting(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  const Arrangement arrangement{activity.options.Int("upTo", 10)};
  AddObjects(frame.board, activity.options, arrangement);
  AddNumberKeys(frame.board, frame.palette, arrangement);
  scene.Add("Filler").Add<CountingContentFiller>();
  scene.Add("CheckContent").Add<CountingContentVerifier>().feedback = frame.feedback;
}

}  // namespace

void RegisterCountingTemplates() { RegisterTemplate("counting/objects", BuildCounting); }

}  // namespace tarovin
