#include "scenes/activities/families.h"
#include "templates/choice/btn_down.h"
#include "templates/choice/name_container.h"
#include "templates/choice/option/boards.h"
#include "templates/choice/option/checkers.h"
#include "templates/choice/option/fillers.h"
#include "templates/choice/option/selectors.h"
#include "templates/choice/option/tables.h"

namespace tarovin {
namespace {

using namespace Game::ChooseOptions;

/// A word to read, and pictures of which one shows it.
void BuildWordToPicture(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);

  const auto sign = kit::MakeTile(frame.board, "Question", {0, 200}, {860, 240}, frame.palette,
                                  kit::Tile::Look::Sign);
  Text& word = sign.AddText(150);
  sign.object.Add<BoardStringWithSpriteRender>().m_Text = word;
  kit::ReadAloud(sign.object, word, frame.palette);

  Object& answers = frame.board.Add("Answers", {0, -160});
  auto& table = answers.Add<TableStringWithSprite>();
  const int count = activity.options.Int("options", 4);
  for (const auto& tile :
       kit::TileGrid(answers, "Option", count, count, {316, 316}, frame.palette)) {
    Image& picture = tile.AddPicture();
    picture.Owner().Add<NameContainer>();
    table.m_SpriteRenderer.emplace_back(picture);
    table.m_Transform = tile.AddReference();

    auto& selector = OnPress<SelectStringWithSprite>(tile.object);
    selector.m_Render = picture.Owner();
    selector.m_Selection = tile.AddMarker();
  }

  scene.Add("Collector").Add<Collector>();
  scene.Add("FillContent").Add<FillStringWithSprite>();
  scene.Add("CheckContent").Add<CheckContentSpriteWithString>().feedback = frame.feedback;
}

}  // namespace

void RegisterOptionTemplates() { RegisterTemplate("option/word-to-picture", BuildWordToPicture); }

}  // namespace tarovin
