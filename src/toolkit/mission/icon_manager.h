#pragma once

#include <vector>

#include "engine/fault.h"
#include "engine/image.h"
#include "framework/content/level_model.h"

namespace tarovin {

/// Lets an icon's animation swap its picture half-way.
class Velko_Ani_VelkoIcone_Controller : public Component {
 public:
  Sprite _change;

  void setSpriteToChange(Sprite nextSprite) { _change = std::move(nextSprite); }
  void anim_changeSprite() { Owner().Get<Image>()->sprite = _change; }
};

/// Two rows of icons, in the world or on a canvas: one lights up for each mission won, and one goes
/// out for each life lost. It sits on the activity root and follows the layout of the
/// `Velko_EstruturaNiveis` there. Call `initRequirements`, then the two `_init` once the level is
/// loaded, then the updates.
///
/// A sprite template has the children "1", the look it starts with, and "0", the look it changes
/// to, and may have an animator with the trigger "trigger". A canvas template has an `Image`, a
/// `Velko_Ani_VelkoIcone_Controller` and an animator with the trigger "ativar".
class Velko_IconesManager : public Component {
 public:
  static Ref<Velko_IconesManager> instance();

  /// Finds the templates: the layout's, or else those registered as "Velko_IconeVida" and
  /// "Velko_IconeMissao", and these two with "Canvas" appended.
  void initRequirements();
  void _initMission();
  void _initLife();

  /// Both do nothing once their row is used up.
  void _updateLife(bool withSound);
  void _updateMission(bool withSound);
  /// Lights the current mission's canvas icon at once, without moving on.
  void _animacao();

  /// Icons are numbered from 1.
  Ref<Object> getCurrentSprLife(int number) const { return At(lives_.icons, number - 1); }
  Ref<Object> getCurrentSprMission(int number) const { return At(missions_.icons, number - 1); }
  Ref<Image> getCurrentImageLife() const { return getCurrentSprLife(countLife_)->Get<Image>(); }
  Ref<Image> getCurrentImageMission() const {
    return getCurrentSprMission(countMission_)->Get<Image>();
  }

 protected:
  void OnCreate() override;

 private:
  struct Row {
    const char* father;
    Vec2 defaultStart;
    /// Which way a vertical row on the right of a canvas grows: 1 is up.
    float canvasGrowth;

    Prefab spriteTemplate;
    Prefab canvasTemplate;
    Vec2 start;
    float offset = 0;
    bool vertical = false;
    bool right = false;

    std::vector<Ref<Object>> icons;
  };

  void Fill(Row& row, int count);
  void FillWorld(Row& row, int count);
  static void FillCanvas(Row& row, int count);
  void Flip(Object& icon) const;

  Velko_EstruturaNiveis::Icones allIcons_;
  Ref<Object> fatherOfAll_;
  Row lives_{"lifeFather", {8.3f, 3.3f}, -1};
  Row missions_{"missionFather", {-8.3f, 3.3f}, 1};
  int countLife_ = 0;     ///< Lives left.
  int countMission_ = 0;  ///< The number of the next icon to light.
};

}  // namespace tarovin
