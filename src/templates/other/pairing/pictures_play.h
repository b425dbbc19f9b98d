#pragma once

#include <vector>

#include "templates/other/pairing/pictures_board.h"
#include "templates/other/pairing/verifier.h"
#include "widgets/speaks_on_press.h"

namespace tarovin {

/// An answer, beside its `PairManagerPair`. A press says its name and picks it, or takes back its
/// pick or its placing.
class PairAssociationImageAnswerSelection : public Component, public SpeaksOnPress {
 public:
  Ref<ManagerSelection> selection;
  Ref<LastCliked> last;

 protected:
  void OnPress() override;
};

/// A question picture. While an answer is picked, a press says its name and takes that answer.
class PairAssociationImageQuestionSelection : public Component, public SpeaksOnPress {
 public:
  Ref<ManagerSelection> selection;

 protected:
  void OnPress() override;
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
