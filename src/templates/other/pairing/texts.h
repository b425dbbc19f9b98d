#pragma once

#include <string>
#include <vector>

#include "core/roles/list_roles.h"
#include "engine/image.h"
#include "templates/other/pairing/verifier.h"
#include "templates/swap_places.h"

// Pair association with texts: the pupil moves word cards into the labels under a row of pictures.
namespace tarovin {

/// On "Questions": the pictures, their labels, and the word that each label should carry.
class PairAssociationQuestionManager : public Component,
                                       public ISpriteArraySetter,
                                       public ITextMeshArrayGetter,
                                       public IGetBoolean {
 public:
  /// The tints, of which each picture draws one.
  std::vector<Color> colorArray;
  /// The picture slots from left to right, and the label of each.
  std::vector<Ref<Image>> currentQuestion;
  std::vector<Ref<Text>> currentAnswer;

  /// Deals the pictures in random order. Picture k is named by part k of the mission's question,
  /// whose parts are separated by ";". Throws a `Fault` when the numbers do not agree.
  void SetSpriteArray(const std::vector<Sprite>& list) override;
  std::vector<Ref<Text>> GetTextMeshArray() const override { return currentAnswer; }
  /// Whether every label carries exactly its picture's word.
  bool GetBool() const override;

 private:
  std::vector<std::string> correctAnswers_;
};

/// On "Filler": ends any pick, empties the labels and deals the mission's words and pictures.
class PairAssociationContentFiller : public Component, public IFillContent {
 public:
  void FillContent() override;

 protected:
  void OnStart() override { FillContent(); }
};

/// A word card: it is picked and said, or takes back the word of a picked label.
class PairAssociationAnswerSelectionManager : public WordPlace {
 protected:
  void OnPress() override {
    if (TakesPresses()) Announce(PressAsAnswer());
  }
};

/// A label: it exchanges words with whatever is picked, another label too, or else is picked.
class PairAssociationQuestionSelectionManager : public WordPlace, public ICollider2DGetter {
 public:
  Ref<Collider> GetCollider2D() const override;

 protected:
  void OnPress() override;
};

/// Asks "Questions" for the verdict. After a miss the labels keep their words.
class PairAssociationContentVerifier : public PairVerifier {
 public:
  bool ContentVerifier() const override { return Require<IGetBoolean>("Questions")->GetBool(); }
};

}  // namespace tarovin
