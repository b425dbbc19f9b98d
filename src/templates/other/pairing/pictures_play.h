#pragma once

#include <vector>

#include "framework/audio/speech.h"
#include "templates/other/pairing/pictures_board.h"
#include "templates/other/pairing/verifier.h"

namespace tarovin {

/// An answer, beside its `PairManagerPair`. A press says its name and picks it, or takes back its
/// pick or its placing.
class PairAssociationImageAnswerSelection : public Component {
 public:
  Ref<ManagerSelection> selection;
  Ref<LastCliked> last;

 protected:
  void OnPress() override;

 private:
  DelayedTTS tts_;
};

/// A question picture. While an answer is picked, a press says its name and takes that answer.
class PairAssociationImageQuestionSelection : public Component {
 public:
  Ref<ManagerSelection> selection;

 protected:
  void OnPress() override;

 private:
  DelayedTTS tts_;
};

/// Every answer sits on the question whose picture has the name of its own. A miss sends them all
/// back.
class PairAssociationContentVerifierImage : public PairVerifier {
 public:
  Ref<PairAssociationContentFillerImage> restorePosition;
  std::vector<Ref<Object>> answer;

  bool ContentVerifier() const override;

 protected:
  void BeforeMiss() override { restorePosition->RestoreDefaultColor(); }
};

}  // namespace tarovin
