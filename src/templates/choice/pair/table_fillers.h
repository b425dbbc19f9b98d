/*
 * Moves a board's items from the holder that keeps them to the table that shows them. The base
 * template looks up both ends once, on creation, and the subclasses' FillContent reads the holder,
 * converts or shuffles where needed, and sets the table. The holder is read anew at each call, so
 * it has to be filled before FillContent runs.
 */
#pragma once

#include "core/roles/list_roles.h"
#include "core/roles/template_roles.h"
#include "core/shuffle.h"
#include "engine/scene.h"

// The second step of a fill, on "FillContent": from the content holder to the table on "Answers".
// The boards with pictures keep their two halves; the others are shuffled whole.
namespace tarovin::Game::ChoosePair {

template <class HolderRole, class TableRole>
class TableFiller : public Component, public IFillContent {
 protected:
  void OnCreate() override {
    // The name comes from a virtual method, so a subclass can read from another object without
    // repeating the lookup.
    holder_ = Require<HolderRole>(HolderName());
    table_ = Require<TableRole>("Answers");
  }
  virtual const char* HolderName() const { return "Element"; }

  Ref<HolderRole> holder_;
  Ref<TableRole> table_;
};

class FillColor : public TableFiller<IGetStringList, ISetColorList> {
 public:
  void FillContent() override {
    std::vector<Color> colors;
    for (const std::string& text : holder_->GetStringList()) {
      // Equal texts give equal colors, so the two tiles of a pair still match wherever the shuffle
      // puts them.
      colors.push_back(ColorExtension::stringToColor(text));
    }
    table_->SetColorList(Shuffled(colors), {});
  }
};

class FillString : public TableFiller<IGetStringList, ISetStringList> {
 public:
  void FillContent() override { table_->SetStringList(Shuffled(holder_->GetStringList())); }
};

class FillColorWithString : public TableFiller<IGetColorWithStringList, ISetColorWithStringList> {
 public:
  void FillContent() override {
    table_->SetColorWithStringList(Shuffled(holder_->GetColorWithStringList()));
  }
};

class FillSpriteWithString
    : public TableFiller<IGetSpriteWithStringList, ISetSpriteWithStringList> {
 public:
  // The list's order is the slots' order, so any mixing has to be done before the items reach the
  // holder.
  void FillContent() override { table_->SetSpriteWithString(holder_->GetSpriteWithString()); }
};

// Both ends have the same role, so the compiler would not notice them swapped, and the getter of a
// PictureTable throws.
class FillSprite : public TableFiller<ISetSpriteListTTS, ISetSpriteListTTS> {
 public:
  void FillContent() override { table_->SetSpriteList(holder_->GetSpriteList()); }

 protected:
  const char* HolderName() const override { return "ElementSprite"; }
};

class FillStringWithString
    : public TableFiller<IGetStringWithStringList, ISetStringWithStringList> {
 public:
  void FillContent() override {
    table_->SetStringWithStringList(Shuffled(holder_->GetStringWithStringList()));
  }
};

}  // namespace tarovin::Game::ChoosePair
