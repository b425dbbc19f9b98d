/*
 * Builds the screen on which the player swipes between the islands of the areas and opens one.
 * Each area's button stands where the carousel's CenterOn puts it in the middle, and the same
 * function sets the limits of the scrolling, so buttons and limits agree. The ScrollView reports
 * movement and drags to the carousel, while a click goes through the button's SceneOpener, which
 * also hands the area's data to a setter shared by all the buttons.
 */
#include "shell/explore/area_selection.h"

#include "core/scene_names.h"
#include "engine/audio_source.h"
#include "engine/camera.h"
#include "scenes/kit/card_row.h"
#include "scenes/kit/menu_bar.h"
#include "scenes/screens.h"
#include "shell/explore/area_carousel.h"
#include "shell/scene_opener.h"
#include "widgets/scene_utilities.h"

namespace tarovin {
namespace {

using Carousel = AreaSelectionScrollViewManager;

/// The island with its mascot and its name: child 0 of an area's button, which grows and shrinks.
Object& Island(Object& button, int areaId) {
  const theme::Palette& palette = theme::AreaPalette(areaId);
  Object& island = button.Add("Island");
  kit::Picture(island, "Islands/" + MascotOf(areaId), {0, 30}, {720, 560});
  kit::Mascot(island, areaId, kit::Pose::Idle, {-120, 72}, 350);

  Object& ribbon = kit::Ribbon(island, "Name", {0, -236}, {500, 104}, palette);
  kit::Localized(ribbon, MascotOf(areaId) + "sArea", {}, {440, 84}, {.size = 60, .color = kWhite});
  // A neighbor's name is read whole at the edge of the screen.
  ribbon.Add<KeepOnStage>();
  return island;
}

Object& AreaButton(Object& content, int areaId, AreaDataSetter& setter) {
  // With the content at x CenterOn(areaId), the two add up to half the reference width, whatever
  // CenterOn returns.
  const float x = kReferenceSize.x / 2 - Carousel::CenterOn(areaId);
  Object& area = content.Add(std::to_string(areaId), {x, 10}, {780, 700});
  auto& holder = area.Add<AreaDataHolder>();
  // Island has to be the first thing added to the button to become its child 0. The padlock goes
  // inside it, so it grows and shrinks along with the picture.
  holder.padlock = kit::Picture(Island(area, areaId), "Ui/padlock", {130, 20}, {230, 230}).Owner();
  holder.padlock->SetActive(false);

  kit::AddClick(area, "Narration/" + MascotOf(areaId));
  auto& opener = area.Add<SceneOpener>();
  opener.sceneName = ActivityListScene(areaId);
  opener.pressChild = true;

  Button& button = area.Add<Button>();
  button.disabledOpacity = 1;
  opener.onOpen.Add(holder, [&setter, &holder] { setter.SetCurrentArea(holder); });
  button.onClick.Add(opener, &SceneOpener::CallScene);
  return area;
}

/// A dot in each area's color, where the handle stands when that area is in the middle.
void AreaDots(Scrollbar& scrollbar) {
  // Half the way the handle can travel: a track of 1000 with a handle of 200 gives 400. The handle
  // needs its final size by now, as it is read only once.
  const float reach = (scrollbar.Owner().size.x - scrollbar.handle->size.x) / 2;
  for (int i = 0; i < kAreaCount; ++i) {
    // With five areas and a reach of 400 the dots stand at -400, -200, 0, 200 and 400. Without the
    // cast, integer division would put all but the last at -reach.
    const float x = Lerp(-reach, reach, static_cast<float>(i) / (kAreaCount - 1));
    scrollbar.Owner().Child(0).Add("Dot", {x, 0}, {28, 28}).Add<Box>(theme::kAreas[i].main, 14);
  }
}

void BuildAreaSelection(SceneBuilder& scene) {
  kit::Screen(scene, "Sky");

  ScrollView& view = kit::SideScroller(scene);
  // Later areas need the content further left, so the last one gives the lower limit.
  view.limits = Rect::Between({Carousel::CenterOn(kAreaCount), 0}, {Carousel::CenterOn(1), 0});
  view.decelerationRate = 0.02f;
  auto& setter = view.Owner().Add<AreaDataSetter>();
  auto& carousel = view.Owner().Add<Carousel>();
  carousel.viewportContent = view.content;
  // Ids start at 1 but the vector at 0, so area n is found at index n - 1.
  for (int areaId = 1; areaId <= kAreaCount; ++areaId) {
    carousel.areas.emplace_back(AreaButton(*view.content, areaId, setter));
  }
  view.onValueChanged.Add(carousel, &Carousel::OnValueChanged);
  view.onBeginDrag.Add(carousel, &Carousel::OnBeginDrag);
  view.onEndDrag.Add(carousel, &Carousel::OnEndDrag);
  AreaDots(kit::Pager(scene, view, Carousel::kPitch, theme::kBrand));

  Object& narrator = scene.Add("Narrator");
  narrator.Add<AudioSource>().clip = LoadClip("Narration/ChooseArea");
  narrator.Add<NameAreas>();

  kit::Title(scene, "AreaSelectionTitle", theme::kBrand);
  kit::MenuBar(scene, theme::kBrand,
               {kit::MenuButton::Back, kit::MenuButton::Help, kit::MenuButton::Settings});
}

}  // namespace

void RegisterAreaSelection() { Scenes().Register("AreaSelection", BuildAreaSelection); }

}  // namespace tarovin
