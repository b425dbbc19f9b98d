/*
 * Keeps the places of the chosen tray and grid layouts, and lets other code read, fill, mark and
 * empty them. The layout has to be set first and its places collected next, because lists, resets,
 * marks and triggers work on the collected places. `PlacesOf` reads the layout's children
 * directly, so it needs only the layout.
 */
#include "templates/other/logic/containers.h"

#include <algorithm>
#include <set>

#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "templates/other/logic/holders.h"
#include "templates/slots.h"

namespace tarovin::Game::LogicSprite {
namespace {

constexpr int kLaterBandWidth = 6;

/// Only the slots of a food chain have a used mark.
void Mark(const Object& slot, bool used) {
  if (const auto mark = slot.Get<IAnyObjectsOn<bool>>()) mark->ObjectOn(used);
  slot.Get<ISetBoolean>()->SetBool(false);
}

}  // namespace

Places PlacesOf(const char* container) {
  const Ref<Object> layout = Require<IGetGameObject>(container)->GetGameObject();
  if (!layout) throw Fault("\"{}\" has no layout of the number that is asked for", container);
  return layout->Children();
}

std::vector<std::string> TrayTexts() {
  // The set sorts and drops repeats: slots with "b", "a", "b" and "" give "a", "b". The food
  // chain's trial of every order depends on that sorting.
  std::set<std::string> texts;
  for (const Object& slot : PlacesOf(kTray)) texts.insert(TextOf(slot));
  texts.erase("");
  return {texts.begin(), texts.end()};
}

// The disabled collider is the only record of a given, so disabling a cell's collider for another
// reason would turn it into one.
bool IsGiven(const Object& cell) { return !cell.Get<Collider>()->IsEnabled(); }

bool AllCellsPass() {
  const Places cells = PlacesOf(kGrid);
  return std::all_of(cells.begin(), cells.end(),
                     [](const Object& cell) { return cell.Get<ICheck<bool>>()->Check(); });
}

void SpriteContainer::SetGameObject(Ref<Object> layout) {
  m_ObjectArrayResponse = layout;
  layout->SetActive(true);
}

void SpriteContainer::FillContent() {
  if (m_ObjectArrayResponse) places_ = ChildrenOf(*m_ObjectArrayResponse);
}

void SpriteContainer::SetSpriteList(const std::vector<SpriteWithString>& list) {
  // The size is checked before the first write, so a list that is too long changes nothing. After
  // a shorter one, the remaining places keep what they had.
  RequireRoomFor(Count(list));
  for (int i = 0; i < Count(list); ++i) places_[i]->Get<ISprite>()->SetSprite(list[i].GetSprite());
}

void SpriteContainer::SetStringList(const std::vector<std::string>& list) {
  RequireRoomFor(Count(list));
  for (int i = 0; i < Count(list); ++i) places_[i]->Get<IString>()->SetString(list[i]);
}

void SpriteContainer::Reset() {
  for (const auto& place : places_) {
    Put(*place, {});
    // This also turns givens back into ordinary cells, which the next deal can fill or leave open.
    if (const auto collider = place->Get<Collider>()) collider->SetEnabled(true);
  }
}

void SpriteContainer::RequireRoomFor(int items) const {
  if (items > Count(places_)) throw Fault("{} items do not fit {} slots", items, Count(places_));
}

void SpriteContainer::Trigger(const std::string& trigger) const {
  for (const auto& place : places_) place->Get<Animator>()->SetTrigger(trigger);
}

void SpriteResponseContainer::ClearSelect() {
  for (const auto& slot : places_) Mark(*slot, false);
}

void SpriteResponseContainer::Reset() {
  SpriteContainer::Reset();
  ClearSelect();
}

void SpriteResponseContainer::MarkAll(const std::string& text, bool used) const {
  for (const auto& slot : places_) {
    // Slots that share a text are used and freed together.
    if (TextOf(*slot) == text) Mark(*slot, used);
  }
}

void SpriteAnswerContainer::SetSpriteWithString(const SpriteWithString& item) {
  const int index = RandomInt(band_.min, band_.max);
  // The band moves on even when the draw places nothing: 0 to 3, then 3 to 9, then 9 to 15, with
  // the upper end left out. The bands do not overlap, so two givens never meet in one cell. On a
  // grid of 5 cells the second draw places its item at 3 or 4, and is dropped at 5 to 8.
  band_ = {band_.max, band_.max + kLaterBandWidth};
  if (index >= Count(places_)) return;

  Put(*places_[index], item);
  // This blocks presses on the cell and makes `IsGiven` true for it.
  places_[index]->Get<Collider>()->SetEnabled(false);
}

void SpriteAnswerContainer::Reset() {
  SpriteContainer::Reset();
  band_ = {};
}

}  // namespace tarovin::Game::LogicSprite
