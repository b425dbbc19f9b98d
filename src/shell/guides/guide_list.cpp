/*
 * Requests one kind of guide, keeps the answer in `MapDataHolder` and builds a card from each
 * guide, with the mask flag set from `OnCreate` until the request returns. The `Kind` passed to
 * the constructor supplies the request, the list to fill and the scene a card opens, so the steps
 * are the same for all kinds. The retry button reloads the active scene and so runs the whole path
 * again.
 */
#include "shell/guides/guide_list.h"

#include <cstdint>

#include "core/director.h"
#include "core/scenes_transitioner.h"
#include "core/transform_extender.h"
#include "engine/image.h"
#include "engine/text.h"
#include "session/failed_request.h"
#include "session/utf16.h"
#include "shell/guides/guide_card.h"
#include "shell/scene_opener.h"
#include "shell/scrolling.h"

namespace tarovin {
namespace {

constexpr int kIndividual = 1;

/// Takes the element that `key` falls on out of `pool`. Keys are unsigned, so any id finds one.
template <class T>
T Take(std::vector<T>& pool, std::uint32_t key) {
  if (pool.empty()) throw Fault("the guide list has too few colors or icons");
  // With 5 elements left and key 13, index 3 is taken. The later ones move down, so the same key
  // may find another element next time.
  const auto chosen = pool.begin() + static_cast<int>(key % pool.size());
  T taken = std::move(*chosen);
  pool.erase(chosen);
  return taken;
}

}  // namespace

void GuidesGridPopulator::OnCreate() { ScenesTransitioner::OnMaskCanvas()->haveToUnload = true; }

Routine GuidesGridPopulator::Populate() {
  // The empty response replaces a list from an earlier visit, so old guides are not read during
  // the wait.
  MapDataHolder::Instance()->CurrentGuideType = kind_.type;
  (*MapDataHolder::Instance()).*kind_.list = DTOGuidesResponse{};

  std::string message;
  std::vector<Shared<DTOGuideContent>> guides;
  co_await ((*Owner().Get<ServerRequester>()).*kind_.request)(Into(message), Into(guides));
  (*MapDataHolder::Instance()).*kind_.list = DTOGuidesResponse{guides};

  // Cleared before the outcome is looked at, so a failure or an empty list does not leave the mask
  // up.
  ScenesTransitioner::OnMaskCanvas()->haveToUnload = false;
  if (!message.empty()) {
    ShowFailedRequest();
  } else if (guides.empty()) {
    noGuidesWarning->SetActive(true);
  } else {
    BuildCards(guides);
  }
  ScrollOncePlaying(*scrollView);
}

void GuidesGridPopulator::BuildCards(const std::vector<Shared<DTOGuideContent>>& guides) {
  std::vector<Color> colorsLeft;
  std::vector<Sprite> iconsLeft;
  for (const auto& guide : guides) {
    // Both pools are refilled when the icons run out, and leftover colors are dropped. With 3
    // icons and 5 colors, the fourth guide starts from full pools.
    if (iconsLeft.empty()) {
      colorsLeft = colors;
      iconsLeft = icons;
    }
    // A UTF-16 code unit takes two bytes, so half the byte count is the length in units.
    const int length = Count(ToUtf16Le(guide->Name)) / 2;
    const std::uint32_t iconKey = static_cast<std::uint32_t>(guide->Id) * length;
    // Id 7, the name "Sea Life" and 3 activities give the icon key 7 * 8 = 56 and the color key 56
    // * 3 * 2 = 336. Without activities the color key is 0, which takes the first color left.
    const std::uint32_t colorKey =
        iconKey * Count(guide->ActivityContent) * Count(Split(guide->Name, ' '));

    const Prefab& prefab =
        guide->GuideCategoryId == kIndividual ? prefabIndividual : prefabCollective;
    Object& card = Instantiate(prefab, Owner());
    card.name = prefab.name;
    card.Child(0).Get<Renderer>()->color = Take(colorsLeft, colorKey);
    card.Child(0).Child(0).Get<Image>()->sprite = Take(iconsLeft, iconKey);
    card.Child(1).Get<Text>()->text = ToUpper(guide->Name);
    card.Get<SceneOpener>()->sceneName = kind_.gridScene;
    card.Get<GuidesDataHolder>()->Content = guide;
  }
}

void NoGuidesWarningController::UpdateGuides() {
  // The first press accepted during play clears the flag, so another cannot start a second load. A
  // press outside play returns before the exchange and leaves it set.
  if (!Director().IsPlaying() || !std::exchange(canUpdate_, false)) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  Launch(ScenesTransitioner::LoadScene(Scenes().Active()));
}

}  // namespace tarovin
