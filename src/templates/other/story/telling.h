#pragma once

#include "engine/image.h"
#include "templates/other/creation_confirm.h"
#include "templates/selection.h"
#include "widgets/speaks_on_press.h"

// How pictures move between the cards and the slots of a story. A picture is white while it is
// free and gray while it is picked; a card is black while a slot shows its picture.
namespace tarovin::StoryTellingGame {

/// On "SelectionManager": the picked card or slot, and its picture.
class StoryTellingSelectionManager : public SelectionRecord, public ISprite {
 public:
  Sprite content;

  void SetSprite(const Sprite& sprite) override { content = sprite; }
  Sprite GetSprite() const override { return content; }

  /// Makes a card (`Answer`) or a slot (`Question`) the pick, in place of the last one.
  void Pick(Object& place, SelectedType type);
  /// What shows the picked picture; empty without a pick.
  Ref<Image> PickedImage() const;
  /// Ends the pick, whose picture turns white.
  void Clear() override;
};

/// A card. A press picks it when it is free, drops it when it is picked, and takes its picture back
/// from a picked slot when it is used.
class AnswerSelectionManager : public Component, public SpeaksOnPress {
 public:
  /// Lets it take presses only while it is in view.
  void VerifyVisibility();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnPress() override;
};

/// A slot of the story, with a collider. Its child 0 shows its picture. A press takes the picked
/// card if the slot is empty, exchanges with a picked slot, and otherwise picks this one.
class QuestionSelectionManager : public Component {
 public:
  Ref<Object> resizerReference;

  Image& Picture() const { return *Owner().Child(0).Get<Image>(); }

 protected:
  void OnPress() override;

 private:
  void Show(const Sprite& sprite);
};

/// Accepts any story. Bind its object's button to `GetOption`.
class StoryTellingConfirmBehaviour : public CreationConfirm {
 public:
  /// `followUp` plays `ICallObject`.
  void GetOption(Ref<Object> followUp) { Accept(*followUp); }
};

}  // namespace tarovin::StoryTellingGame
