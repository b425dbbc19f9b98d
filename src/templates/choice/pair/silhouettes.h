#pragma once

#include "templates/choice/pair/tables.h"

// Picture boards on which one copy of each picture is only its shape.
namespace tarovin {

/// Recolors the first of the slots that show each picture. Found beside the table.
struct IChangeColorToShadow : virtual Role {
  virtual void ColorToShadow(const std::vector<Ref<Object>>& m_gameObject) = 0;
};

/// Tints them black.
class ChangeColorToShadow : public Component, public IChangeColorToShadow {
 public:
  void ColorToShadow(const std::vector<Ref<Object>>& m_gameObject) override;
};

/// Draws them in flat white.
class WhiteColorChanger : public Component, public IChangeColorToShadow {
 public:
  void ColorToShadow(const std::vector<Ref<Object>>& m_gameObject) override;
};

namespace Game::ChoosePair {

/// A variant says how a slot loses the last mission's shadow.
class ShadowTable : public PictureTable {
 public:
  Ref<Object> transformRef;

  void SetSpriteList(const std::vector<SpriteWithString>& list) override;

 protected:
  virtual void Restore(Image& slot) const = 0;
};

class AnswerTableSpriteShadow : public ShadowTable {
 public:
  Color initialColor = kWhite;

 protected:
  void Restore(Image& slot) const override { slot.color = initialColor; }
};

class SilhouetteAnswersSpriteTableFiller : public ShadowTable {
 public:
  std::vector<SpriteWithString> GetSpriteList() const override { return {}; }

 protected:
  void Restore(Image& slot) const override { slot.flatColor.reset(); }
};

}  // namespace Game::ChoosePair
}  // namespace tarovin
