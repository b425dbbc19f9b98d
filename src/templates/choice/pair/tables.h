#pragma once

#include "core/roles/list_roles.h"
#include "engine/fault.h"
#include "engine/image.h"
#include "engine/text.h"
#include "templates/slots.h"

// The answer tables, on "Answers". Each lays item i on slot i, so that the two tiles of a pair have
// something in common to be compared by.
namespace tarovin::Game::ChoosePair {

class AnswerTable : public Component, public IGetGameObjectList {
 public:
  /// The slots. Each has an `Image` and is the first child of its tile.
  std::vector<Ref<Object>> m_gameObject;

  std::vector<Ref<Object>> Get() const override { return m_gameObject; }

 protected:
  /// Calls `lay(item, slot's image, index)` for each item. A board that they do not fill exactly
  /// could not be solved, and is a `Fault`.
  template <class Item, class Lay>
  void LayOut(const std::vector<Item>& items, Lay lay) const {
    RequireFitsTable(Count(items), Count(m_gameObject));
    for (int i = 0; i < Count(items); ++i) lay(items[i], *m_gameObject[i]->Get<Image>(), i);
  }
};

/// A table whose slots have a text each.
struct AnswerTableWithTexts : AnswerTable {
  std::vector<Ref<Text>> m_TextContent;

 protected:
  /// A hidden text is still what its tile says when it is tapped.
  void Write(int slot, const std::string& text, bool shown = true) const;
};

/// A pair shares its color.
class AnswerTableColor : public AnswerTable, public ISetColorList {
 public:
  void SetColorList(const std::vector<Color>& list, const std::vector<std::string>& names) override;
};

/// A pair shares its text.
class AnswerTableString : public AnswerTableWithTexts, public ISetStringList {
 public:
  void SetStringList(const std::vector<std::string>& list) override;
};

// In the tables below, a pair shares the name of its slots.

/// A magenta item shows its name on white, any other its color.
class AnswerTableColorWithString : public AnswerTableWithTexts, public ISetColorWithStringList {
 public:
  void SetColorWithStringList(const std::vector<ColorWithString>& list) override;
};

/// Of a text "a/b", the item without a picture shows "a" and the one with a picture says "b".
class AnswerTableSpriteWithString : public AnswerTableWithTexts, public ISetSpriteWithStringList {
 public:
  Ref<Object> m_RefSpriteRender;

  void SetSpriteWithString(const std::vector<SpriteWithString>& list) override;
};

class AnswerTableStringWithString : public AnswerTableWithTexts, public ISetStringWithStringList {
 public:
  void SetStringWithStringList(const std::vector<StringWithString>& list) override;
};

/// The base of the tables that show pictures only.
class PictureTable : public AnswerTable, public ISetSpriteListTTS {
 public:
  /// Throws a `Fault`: a table is only written to.
  std::vector<SpriteWithString> GetSpriteList() const override;

 protected:
  void LayPictures(const std::vector<SpriteWithString>& list, Ref<Object> reference) const;
};

class AnswerTableSprite : public PictureTable {
 public:
  Ref<Object> m_RefSpriteRender;

  void SetSpriteList(const std::vector<SpriteWithString>& list) override {
    LayPictures(list, m_RefSpriteRender);
  }
};

}  // namespace tarovin::Game::ChoosePair
