#pragma once

#include "core/roles/list_roles.h"
#include "core/roles/template_roles.h"
#include "engine/scene.h"
#include "templates/choice/pair/pairs_manager.h"

// The first step of a fill, on "ContentJson": from the current mission to the content holder.
namespace tarovin::Game::ChoosePair {

/// A variant says how an answer becomes an `Item`, and which two items each pair puts on the board.
/// A mission without answers leaves the holder as it is.
template <class Item, class HolderRole>
class ContentFiller : public Component,
                      public IFillContent,
                      public Velko::Search::ISearchList<Item> {
 public:
  void FillContent() override {
    GetListAnswer();
    if (!answers_.empty()) Deal(PairCountAmong(Count(answers_)), *holder_);
  }
  void GetListAnswer() { answers_ = ReadAnswers(); }
  std::vector<Item> GetSearchList() const override { return answers_; }

 protected:
  void OnCreate() override {
    holder_ = Require<HolderRole>(HolderName());
    GetListAnswer();
  }

  virtual const char* HolderName() const { return "Element"; }
  virtual std::vector<Item> ReadAnswers() const = 0;
  virtual void Deal(int pairs, HolderRole& holder) = 0;

  std::vector<Item> answers_;

 private:
  Ref<HolderRole> holder_;
};

/// Each drawn text twice. It also serves the colors, which are written "red,green,blue".
class FillAnswerString : public ContentFiller<std::string, ISetStringList> {
 protected:
  std::vector<std::string> ReadAnswers() const override;
  void Deal(int pairs, ISetStringList& holder) override;
};

/// From "red,green,blue/name": the color, and the name on magenta.
class FillAnswerColorWithString : public ContentFiller<ColorWithString, ISetColorWithStringList> {
 protected:
  std::vector<ColorWithString> ReadAnswers() const override;
  void Deal(int pairs, ISetColorWithStringList& holder) override;
};

/// The drawn texts without their pictures, and then with them in another order.
class FillAnswerSpriteWithString
    : public ContentFiller<SpriteWithString, ISetSpriteWithStringList> {
 protected:
  std::vector<SpriteWithString> ReadAnswers() const override;
  void Deal(int pairs, ISetSpriteWithStringList& holder) override;
};

/// The drawn pictures, and then the same in another order.
class FillAnswerSprites : public ContentFiller<SpriteWithString, ISetSpriteListTTS> {
 protected:
  const char* HolderName() const override { return "ElementSprite"; }
  std::vector<SpriteWithString> ReadAnswers() const override;
  void Deal(int pairs, ISetSpriteListTTS& holder) override;
};

/// From "first/second": both texts, each named by the second. It takes the answers in their order.
class FillAnswerStringWithString
    : public ContentFiller<StringWithString, ISetStringWithStringList> {
 protected:
  std::vector<StringWithString> ReadAnswers() const override;
  void Deal(int pairs, ISetStringWithStringList& holder) override;
};

}  // namespace tarovin::Game::ChoosePair
