#pragma once

#include "toolkit/collections/search.h"
#include "toolkit/records/architecture.h"

// Records of progress icons. Each looks its pictures up by name as soon as they are set, through
// its finder: by default the one that searches the scene.
namespace tarovin::Velko::Collections::Icon {

namespace Common = Collections::Fields;
using Architecture::ArchitectureIcon;
using SpriteFinder = Ref<Search::ISearch<Sprite>>;

// clang-format off
struct IIconBasicAccess
    : virtual Common::IGetName, virtual Common::IGetSprite, virtual Common::IGetX,
      virtual Common::IGetY, virtual Common::IGetAmount {};
inline namespace NotUse {
struct ISetIconBasic
    : virtual Common::ISetName, virtual Common::ISetSprite, virtual Common::ISetX,
      virtual Common::ISetY, virtual Common::ISetAmount, virtual Search::ISetSearchObject<Sprite> {};
}  // namespace NotUse
struct IIconBasic : virtual IIconBasicAccess, virtual ISetIconBasic {};

struct IIconSequenceAccess
    : virtual IIconBasicAccess, virtual Fields::IGetSilhouetteSprite, virtual Common::IGetOffSet,
      virtual Fields::IGetIsVertical {};
inline namespace NotUse {
struct ISetIconSequence
    : virtual ISetIconBasic, virtual Fields::ISetSilhouetteSprite, virtual Common::ISetOffSet,
      virtual Fields::ISetIsVertical {};
}  // namespace NotUse
struct IIconSequence : virtual IIconSequenceAccess, virtual ISetIconSequence {};
struct IIcon : virtual IIconBasic, virtual IIconSequence {};
// clang-format on

struct IIconBasicObjectAccess : virtual Role {
  virtual const IIconBasicAccess& GetIconBasic() const = 0;
};
inline namespace NotUse {
struct ISetIconBasicObject : virtual Role {
  virtual void SetIconBasic(const IIconBasic& icon) = 0;
};
}  // namespace NotUse
struct IIconBasicObject : virtual IIconBasicObjectAccess, virtual ISetIconBasicObject {};

struct IIconSequenceObjectAccess : virtual Role {
  virtual const IIconSequenceAccess& GetIconSequence() const = 0;
};
inline namespace NotUse {
struct ISetIconSequenceObject : virtual Role {
  virtual void SetIconSequence(const IIconSequence& icon) = 0;
};
}  // namespace NotUse
struct IIconSequenceObject : virtual IIconSequenceObjectAccess, virtual ISetIconSequenceObject {};

inline SpriteFinder SceneFinder() { return Search::SearchSpriteInScene::Instance(); }

/// So many of one picture at one place.
class AIconBasic : public Search::ASearch<Sprite>, public Common::Named, public virtual IIconBasic {
 public:
  int GetAmount() const override { return amount_; }
  void SetAmount(int amount) override { amount_ = amount; }
  Sprite GetSprite() const override { return sprite_; }
  void SetSprite(const std::string& name) override { sprite_ = GetSearch(nameOfSprite_ = name); }
  Decimal GetX() const override { return posX_; }
  void SetX(const Decimal& x) override { posX_ = x; }
  Decimal GetY() const override { return posY_; }
  void SetY(const Decimal& y) override { posY_ = y; }

 protected:
  AIconBasic() = default;
  void Fill(SpriteFinder finder, const ArchitectureIcon& values);
  ArchitectureIcon Values() const;

 private:
  int amount_ = 0;
  Sprite sprite_;
  std::string nameOfSprite_;
  Decimal posX_;
  Decimal posY_;
};

/// A row or column of icons, each of which is shown as its picture or as its silhouette.
class AIconSequence : public AIconBasic, public virtual IIconSequence {
 public:
  bool GetIsVertical() const override { return isVertical_; }
  void SetIsVertical(bool isVertical) override { isVertical_ = isVertical; }
  Decimal GetOffSet() const override { return offset_; }
  void SetOffSet(const Decimal& offset) override { offset_ = offset; }
  Sprite GetSilhouetteSprite() const override { return silhouette_; }
  void SetSilhouetteSprite(const std::string& name) override {
    silhouette_ = GetSearch(nameOfSilhouette_ = name);
  }

 protected:
  AIconSequence() = default;
  void FillSequence(SpriteFinder finder, const ArchitectureIcon& values);
  ArchitectureIcon SequenceValues() const;

 private:
  bool isVertical_ = false;
  Sprite silhouette_;
  std::string nameOfSilhouette_;
  Decimal offset_;
};

/// Values are given as a description: `IconBasic({.name = "life", .amount = 3, .sprite =
/// "Heart"})`.
class IconBasic final : public AIconBasic, public IIconBasicObjectAccess {
 public:
  explicit IconBasic(SpriteFinder finder, const ArchitectureIcon& values = {}) {
    Fill(finder, values);
  }
  explicit IconBasic(const ArchitectureIcon& values = {}) : IconBasic(SceneFinder(), values) {}
  IconBasic(SpriteFinder finder, const IconBasic& icon) : IconBasic(finder, icon.Values()) {}
  /// A copy looks its picture up again, through the original's finder.
  IconBasic(const IconBasic& icon) : IconBasic(icon.Finder(), icon) {}

  const IIconBasicAccess& GetIconBasic() const override { return *this; }
};

class IconSequence final : public AIconSequence, public IIconSequenceObjectAccess {
 public:
  explicit IconSequence(SpriteFinder finder, const ArchitectureIcon& values = {}) {
    FillSequence(finder, values);
  }
  explicit IconSequence(const ArchitectureIcon& values = {})
      : IconSequence(SceneFinder(), values) {}
  IconSequence(SpriteFinder finder, const IconSequence& icon)
      : IconSequence(finder, icon.SequenceValues()) {}
  /// A copy looks its pictures up again, in the scene.
  IconSequence(const IconSequence& icon) : IconSequence(SceneFinder(), icon) {}

  const IIconSequenceAccess& GetIconSequence() const override { return *this; }
};

}  // namespace tarovin::Velko::Collections::Icon
