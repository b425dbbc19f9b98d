/*
 * Turns presses into the loose, picked or placed state of the answers, and judges the result. A
 * press on an answer puts it into the shared selection; a press on a question takes it out again
 * and places it there.
 */
#include "templates/other/pairing/pictures_play.h"

#include <algorithm>

#include "core/transform_extender.h"

namespace tarovin {

void PairAssociationImageAnswerSelection::OnPress() {
  if (!TakesPresses()) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  Say(Owner().name);

  PairManagerPair& state = *Owner().Get<PairManagerPair>();
  if (state.IsSelect()) {
    // Sending a placed answer back leaves another one's pick alone.
    if (!state.IsUper()) selection->Selection = nullptr;
    return state.Release();
  }
  // An earlier answer that was never placed is let go, so that one pick waits at a time; a placed
  // one stays put.
  if (last->Last) {
    PairManagerPair& former = *last->Last->Get<PairManagerPair>();
    if (!former.IsUper()) former.Release();
  }
  state.Pick();
  selection->Selection = last->Last = Owner();
}

void PairAssociationImageQuestionSelection::OnPress() {
  if (!TakesPresses() || !selection->Selection) return;
  Say(Owner().name);
  // Empties the selection in the same step, so a second question cannot take the same answer.
  std::exchange(selection->Selection, nullptr)->Get<PairManagerPair>()->PlaceOn(Owner());
}

bool PairAssociationContentVerifierImage::ContentVerifier() const {
  return std::all_of(answer.begin(), answer.end(), [](const Ref<Object>& placed) {
    // An answer without a question makes the whole board wrong.
    const Ref<Object> question = placed->Get<PairManagerPair>()->Pair();
    return question && question->Get<Image>()->sprite.name == placed->Get<Image>()->sprite.name;
  });
}

}  // namespace tarovin
