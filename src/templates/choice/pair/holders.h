/*
 * Stores a board's items in a component, so that one step can leave a list and a later one can
 * read it back. The template owns the vector, and the concrete classes only expose it under the
 * role interfaces of their item types. Setters copy the list in and getters copy it out, so nobody
 * outside can add to or remove from the stored list through what they hold.
 */
#pragma once

#include "core/roles/list_roles.h"
#include "engine/component.h"

// The content holders, on "Element": each keeps the items of one board between the two steps of a
// fill.
namespace tarovin::Game::ChoosePair {

template <class Item>
class Holder : public Component {
 protected:
  // Starts empty, so a read before the first set gives an empty list.
  std::vector<Item> items_;
};

class ElementString : public Holder<std::string>, public IStringList {
 public:
  std::vector<std::string> GetStringList() const override { return items_; }
  // Assignment replaces the last board's items, so repeated fills do not pile up.
  void SetStringList(const std::vector<std::string>& list) override { items_ = list; }
};

class ElementColorWithString : public Holder<ColorWithString>, public IColorWithStringList {
 public:
  std::vector<ColorWithString> GetColorWithStringList() const override { return items_; }
  void SetColorWithStringList(const std::vector<ColorWithString>& list) override { items_ = list; }
};

class ElementSpriteWithString : public Holder<SpriteWithString>, public ISpriteWithStringList {
 public:
  std::vector<SpriteWithString> GetSpriteWithString() const override { return items_; }
  void SetSpriteWithString(const std::vector<SpriteWithString>& list) override { items_ = list; }
};

/// This one sits on "ElementSprite".
class ElementSprites : public Holder<SpriteWithString>, public ISetSpriteListTTS {
 public:
  std::vector<SpriteWithString> GetSpriteList() const override { return items_; }
  void SetSpriteList(const std::vector<SpriteWithString>& list) override { items_ = list; }
};

class ElementsStringWithString : public Holder<StringWithString>, public IStringWithStringList {
 public:
  std::vector<StringWithString> GetStringWithStringList() const override { return items_; }
  void SetStringWithStringList(const std::vector<StringWithString>& list) override {
    items_ = list;
  }
};

}  // namespace tarovin::Game::ChoosePair
