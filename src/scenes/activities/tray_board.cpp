/*
 * Sets up what boards with a tray and a grid have in common, and offers helpers for their layouts
 * and places. The constructor leaves both sides without layouts and the confirm button without an
 * action; the layouts come through AddLayout, and AddCheck connects the button and gives the
 * filler its rules.
 */
#include "scenes/activities/tray_board.h"

#include "templates/other/logic/activity_manager.h"
#include "templates/other/logic/holders.h"

namespace tarovin {

using namespace Game::LogicSprite;

// The frame has to be initialized first, because the setting, the trays and the grids are built on
// it.
TrayBoard::TrayBoard(SceneBuilder& scene, const ActivityEntry& activity,
                     const std::string& propFolder)
    : frame(kit::ActivityFrame(scene, activity)),
      setting(kit::Setting(frame, "Props/" + propFolder, activity.options)),
      trays(frame.board.Add("ChooseResponse")),
      grids(frame.board.Add("ChooseAnswer")),
      filler(scene.Add("FillContent").Add<FillContentSprite>()),
      confirm(kit::ConfirmFace(scene).Add<Button>()) {
  trays.Add<PickChosenResponse>();
  grids.Add<PickChosenAnswer>();
  scene.Add(kTray).Add<SpriteResponseContainer>();
  scene.Add(kGrid).Add<SpriteAnswerContainer>();
  scene.Add("Collector").Add<CollectorSprite>();

  Object& runtime = scene.Add("Runtime");
  runtime.Add<NeltoActivityConfiguration>();
  runtime.Add<NeltoChecksConfiguration>();
  runtime.Add<LActivityManager>().feedback = frame.feedback;
}

Object& TrayBoard::AddLayout(Object& side, int number, Vec2 at) {
  Object& layout = side.Add(std::to_string(number), at);
  layout.SetActive(false);
  return layout;
}

void TrayBoard::MakePlace(const kit::Tile& tile, bool captioned) {
  tile.object.Add<Collider>();
  auto& content = tile.object.Add<SpriteContent>();
  content.m_SpriteRender = tile.AddPicture(captioned);
  content.m_Transform = tile.AddReference(captioned);
  content.m_RefSelect = tile.AddMarker();
  // Raises the marker above the picture, which would otherwise compete with it for the front.
  content.m_RefSelect->depth = 1;
}

}  // namespace tarovin
