/*
 * Lays pictures on the slots and turns one copy of each into a shape. The table restores its slots
 * and then hands them to the recolorer beside it, which treats slots with the same sprite name as
 * copies.
 */
#include "templates/choice/pair/silhouettes.h"

#include <set>

namespace tarovin {
namespace {

std::vector<Ref<Image>> FirstCopies(const std::vector<Ref<Object>>& slots) {
  std::set<std::string> seen;
  std::vector<Ref<Image>> firsts;
  for (const Ref<Object>& slot : slots) {
    const Ref<Image> image = slot->Get<Image>();
    // Only a new name is inserted: for cat, dog, cat, dog, slots 0 and 1 are taken.
    if (seen.insert(image->sprite.name).second) firsts.push_back(image);
  }
  return firsts;
}

}  // namespace

void ChangeColorToShadow::ColorToShadow(const std::vector<Ref<Object>>& m_gameObject) {
  for (const Ref<Image>& image : FirstCopies(m_gameObject)) image->color = kBlack;
}

void WhiteColorChanger::ColorToShadow(const std::vector<Ref<Object>>& m_gameObject) {
  for (const Ref<Image>& image : FirstCopies(m_gameObject)) image->flatColor = kWhite;
}

void Game::ChoosePair::ShadowTable::SetSpriteList(const std::vector<SpriteWithString>& list) {
  LayPictures(list, transformRef);
  // Must come before the recoloring, or it would wipe out the new shadows.
  for (const Ref<Object>& slot : m_gameObject) Restore(*slot->Get<Image>());
  Owner().Get<IChangeColorToShadow>()->ColorToShadow(m_gameObject);
}

}  // namespace tarovin
