/*
 * Lays out the icons of lives and missions as two rows and changes their look as the game goes on.
 * Setup resolves the templates and positions of each row, the fill steps then create the icons the
 * current round asks for, and the updates move a counter along the row. Missions go from the first
 * icon up, lives from the last icon down.
 */
#include "toolkit/mission/icon_manager.h"

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "framework/audio/music.h"

namespace tarovin {
namespace {

constexpr float kWorldStep = 1;
constexpr float kCanvasGap = 10;
constexpr int kMissionSound = 2;
constexpr int kLifeSound = 3;
constexpr const char* kFirstLook = "1";
constexpr const char* kChangedLook = "0";

Image& Look(const Object& icon, const char* which) { return *icon.FindChild(which)->Get<Image>(); }

}  // namespace

Ref<Velko_IconesManager> Velko_IconesManager::instance() {
  return ClassState<Ref<Velko_IconesManager>>();
}

void Velko_IconesManager::OnCreate() {
  ClassState<Ref<Velko_IconesManager>>() = *this;
  allIcons_ = Owner().Get<Velko_EstruturaNiveis>()->GetStructIcone();
}

void Velko_IconesManager::initRequirements() {
  if (!allIcons_.IsCanvas()) {
    fatherOfAll_ = NewObject("Icons_Father");
  } else if (!Find("CanvasVelko")) {
    Object& canvas = Instantiate(LoadPrefab("CanvasVelko"));
    canvas.name = "CanvasVelko";
    canvas.Get<Canvas>()->worldCamera = Camera::Main();
  }

  const auto arrange = [](Row& row, const std::string& name, const Prefab& given, Vec2 start,
                          float offset, bool vertical, bool right) {
    row.spriteTemplate = given ? given : LoadPrefab(name);
    row.canvasTemplate = LoadPrefab(name + "Canvas");
    // A start with either coordinate at 0 counts as not given, so {5, 0} gives way to the row's
    // default as a whole.
    row.start = start.x == 0 || start.y == 0 ? row.defaultStart : start;
    // An offset of 0 counts as not given too. The default is -1, which steps down in a vertical
    // row and left in a row on the right, and 1 otherwise.
    row.offset = offset != 0 ? offset : vertical || right ? -kWorldStep : kWorldStep;
    row.vertical = vertical;
    row.right = right;
  };
  const auto& all = allIcons_;
  arrange(lives_, "Velko_IconeVida", all.GetGObj_IconeVida(), all.GetVec2_IconeVida(),
          all.GetOffSet_IconeVida(), all.GetBool_VidaVertical(), all.GetBool_VidaDireita());
  arrange(missions_, "Velko_IconeMissao", all.GetGObj_IconeMissao(), all.GetVec2_IconeMissao(),
          all.GetOffSet_IconeMissao(), all.GetBool_MissaoVertical(), all.GetBool_MissaoDireita());
}

void Velko_IconesManager::_initMission() {
  Fill(missions_, Velko_Mission::instance()->round->GetMissoes());
  countMission_ = 1;
}

void Velko_IconesManager::_initLife() {
  countLife_ = Velko_Mission::instance()->round->GetVidas();
  Fill(lives_, countLife_);
}

void Velko_IconesManager::Fill(Row& row, int count) {
  row.icons.clear();
  allIcons_.IsCanvas() ? FillCanvas(row, count) : FillWorld(row, count);
  for (int i = 0; i < count; ++i) row.icons[i]->name = std::to_string(i + 1);
}

void Velko_IconesManager::FillWorld(Row& row, int count) {
  Object& father = fatherOfAll_->Add(row.father);
  const Vec2 step = row.vertical ? Vec2{0, row.offset} : Vec2{row.offset, 0};
  for (int i = 0; i < count; ++i) {
    Object& icon = Instantiate(row.spriteTemplate, father);
    icon.SetWorldPosition(row.start + step * static_cast<float>(i));
    Look(icon, kFirstLook).color = kWhite;
    row.icons.emplace_back(icon);
  }
}

void Velko_IconesManager::FillCanvas(Row& row, int count) {
  // The pictures are those of the sprite template, which is built only to be read.
  Object& model = Instantiate(row.spriteTemplate);
  // The removal must not take effect at once, since the loop below still reads the model's
  // pictures.
  model.Destroy();

  Object& holder = *Find(row.right ? "icons_right" : "icons_left");
  const Vec2 along = row.vertical ? Vec2{0, row.canvasGrowth} : Vec2{-1, 0};
  for (int i = 0; i < count; ++i) {
    Object& icon = Instantiate(row.canvasTemplate, holder);
    icon.Get<Image>()->sprite = Look(model, kFirstLook).sprite;
    icon.Get<Velko_Ani_VelkoIcone_Controller>()->setSpriteToChange(
        Look(model, kChangedLook).sprite);
    // In a horizontal row an icon of 50 by 50 gives a step of {-60, 0}. The third icon then lies
    // at x -120 on the right and, with the sign turned, at 120 on the left, so the two sides grow
    // in opposite directions.
    const Vec2 step = (icon.size + Vec2{kCanvasGap, kCanvasGap}) * along;
    icon.position = step * static_cast<float>(row.right ? i : -i);
    icon.scale = {1, 1};
    row.icons.emplace_back(icon);
  }
}

void Velko_IconesManager::_updateLife(bool withSound) {
  if (countLife_ <= 0) return;
  if (withSound) ControleMusicaGlobal::musicManager()->TocarFX(kLifeSound);
  // The count drops after the look-up: with 3 lives the first loss flips icon 3 and leaves 2.
  Flip(*getCurrentSprLife(countLife_--));
}

void Velko_IconesManager::_updateMission(bool withSound) {
  // The count is 0 until _initMission sets it, and one past the row once all icons are lit.
  if (countMission_ < 1 || countMission_ > Count(missions_.icons)) return;
  if (withSound) ControleMusicaGlobal::musicManager()->TocarFX(kMissionSound);
  Flip(*getCurrentSprMission(countMission_++));
}

void Velko_IconesManager::_animacao() {
  Object& icon = *getCurrentSprMission(countMission_);
  Flip(icon);
  // Swaps the picture here instead of waiting for the animation to do it.
  icon.Get<Velko_Ani_VelkoIcone_Controller>()->anim_changeSprite();
}

// A canvas icon needs its animator. A world icon may lack one, and then changes by hiding the
// first look and showing the other.
void Velko_IconesManager::Flip(Object& icon) const {
  const auto animator = icon.Get<Animator>();
  if (allIcons_.IsCanvas()) return animator->SetTrigger("ativar");
  if (animator) return animator->SetTrigger("trigger");
  Look(icon, kFirstLook).color = kWhite.WithAlpha(0);
  Look(icon, kChangedLook).color = kWhite;
}

}  // namespace tarovin
