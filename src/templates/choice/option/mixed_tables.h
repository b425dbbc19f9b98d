#pragma once

#include <vector>

#include "core/roles/list_roles.h"
#include "engine/image.h"
#include "engine/text.h"

namespace tarovin {

/// On "Answers": a table for missions in which some answers have a picture and some have none.
class MixedAnswerTable : public Component,
                         public ISetSpriteWithStringList,
                         public IGetGameObjectList {
 public:
  /// The objects that show the pictures, each with an `Image`.
  std::vector<Ref<Object>> m_gameObject;
  /// The texts that show the answers without a picture.
  std::vector<Ref<Text>> m_TextContent;
  /// What the pictures are fitted to.
  Ref<Object> m_RefSpriteRender;

  std::vector<Ref<Object>> Get() const override { return m_gameObject; }

 protected:
  void ShowInSlot(int slot, const SpriteWithString& answer) const;
};

/// Every slot can show either kind of answer. It takes as many answers as it has slots.
class AnswerTableColor : public MixedAnswerTable {
 public:
  /// A second showing of each slot's picture, such as its shadow.
  std::vector<Ref<Image>> m_BoardRender;

  void SetSpriteWithString(const std::vector<SpriteWithString>& list) override;
};

/// Pictures and plain answers each have slots of their own. Of a text "first/second", a picture's
/// caption shows the second part and a plain answer the first.
class FixedSpriteStringTableSetter : public MixedAnswerTable {
 public:
  /// The caption of each picture slot.
  std::vector<Ref<Text>> m_TextContentImg;

  void SetSpriteWithString(const std::vector<SpriteWithString>& list) override;
};

}  // namespace tarovin
