#pragma once

#include <string>
#include <vector>

#include "core/roles/template_roles.h"
#include "engine/image.h"
#include "widgets/speaks_on_press.h"

// The cards that show the pieces of a home, and the slots in which the pupil puts them in order.
// Each card and each slot needs a collider on its object.
namespace tarovin::OndeMoramos {

/// One piece as it is dealt. `Index` is its place in the right order, in decimal.
struct SpriteContentHolder {
  tarovin::Sprite Sprite;
  std::string Name;
  std::string Index;
};

class SpritesContent;

/// Holds the picked card.
class Collector : public Component, public IReset {
 public:
  Ref<SpritesContent> m_spritesContent;

  /// Drops the pick, and its highlight with it.
  void Reset() override;
};

/// A card: a press picks it.
class SpritesContent : public Component, public IReset, public SpeaksOnPress {
 public:
  /// Its body, which is hidden while it sits in a slot, and the highlight of the pick.
  Ref<Object> m_MyObject;
  Ref<Object> m_Select;
  Ref<Collector> m_Collector;
  Ref<Image> m_spriterRender;
  /// Whether it says its name when it is pressed.
  bool playSound = true;

  // What it was dealt.
  Sprite m_Sprite;
  std::string m_Number;

  /// Its object takes the piece's name.
  void SetSpriterRender(const SpriteContentHolder& holder);
  void Reset() override;

 protected:
  void OnPress() override;
};

/// On "Answers", whose first child is a card: all the cards.
class AnswersContent : public Component, public IReset {
 public:
  std::vector<Ref<SpritesContent>> m_spritesContent;

  void FillContentSpritesContent(const std::vector<SpriteContentHolder>& holders);
  void Reset() override;
};

/// A slot: a press gives back the card that it holds, and takes the picked one.
class QuestionBehaviour : public Component, public IReset {
 public:
  Ref<SpritesContent> m_spritesContent;
  Ref<Collector> m_Collector;
  Ref<Image> m_renderer;

  void SetSpriteContent(Ref<SpritesContent> card);
  void Reset() override;

 protected:
  void OnPress() override;
};

/// The row of slots, in the order in which it is read, and the silhouette above it.
class QuestionContent : public Component, public IReset {
 public:
  std::vector<Ref<QuestionBehaviour>> m_questionBehaviour;
  Ref<Image> m_RenderSilhueta;

  void SetSilhuetas(const Sprite& silhouette) { m_RenderSilhueta->sprite = silhouette; }
  /// The index texts of the cards in the slots, up to the first empty one.
  std::string Order() const;
  void Reset() override;
};

}  // namespace tarovin::OndeMoramos
