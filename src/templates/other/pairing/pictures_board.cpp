/*
 * Deals a mission's pictures as questions and answers, and keeps the state of each answer while it
 * is picked, placed and sent back. FillContent checks and shuffles the pictures before anything on
 * the board changes, then loosens the answers of the last mission, and shows the new pictures
 * last. The order matters for the colors: loosening multiplies the tint that an answer has at that
 * moment, so the new tints must be drawn afterwards.
 */
#include "templates/other/pairing/pictures_board.h"

#include <algorithm>

#include "core/shuffle.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "templates/slots.h"

namespace tarovin {
namespace {

// Each undoes the other exactly, opacity included.
constexpr float kDim = 0.8f;
constexpr float kUndim = 1.25f;

void Multiply(const Object& answer, float factor) {
  Color& color = answer.Get<Image>()->color;
  color = color * factor;
}

bool ArePartners(const SpriteWithString& one, const SpriteWithString& other) {
  return one.GetSprite().name == other.GetSprite().name;
}

}  // namespace

void PairManagerPair::Pick() {
  // The old flag decides, so a second call does not dim the picture twice.
  if (!std::exchange(isSelect_, true)) Multiply(Owner(), kDim);
}

// Leaves isSelect_ as it is: Pick must have come first, so that the answer counts as selected and
// Release restores its tint.
void PairManagerPair::PlaceOn(Object& question) {
  pair_ = question;
  // Saved before the move, or Release would send the answer back to the question itself.
  position_ = Owner().position;
  Owner().SetWorldPosition(question.WorldPosition());
  question.Get<Collider>()->SetEnabled(false);
}

// Each step is guarded by its own part of the state, so the call changes nothing on a loose
// answer. InitializePosition relies on this when it releases every child.
void PairManagerPair::Release() {
  if (isSelect_) Multiply(Owner(), kUndim);
  if (position_) Owner().position = *position_;
  if (pair_) pair_->Get<Collider>()->SetEnabled(true);
  isSelect_ = false;
  position_.reset();
  pair_ = nullptr;
}

void PairAssociationContentFillerImage::FillContent() {
  SplitList();
  InitializePosition();
  PrepareAnswers();
  PrepareQuestions();
}

// The number of start positions sets the number of pairs. With 3 positions there must be 6
// pictures: 0 to 2 become questions, 3 to 5 answers, and pictures 1 and 4 are both said as name 1.
// Surplus names are ignored.
void PairAssociationContentFillerImage::SplitList() {
  const auto& pictures = CurrentMission().GetRespostasSprs();
  const auto names = CurrentMission().AnswerTexts();
  const int pairs = Count(position);
  if (Count(pictures) != 2 * pairs || Count(names) < pairs) {
    throw Fault("{} pictures and {} names do not make {} pairs", pictures.size(), names.size(),
                pairs);
  }
  listQuestion_.clear();
  listAnswer_.clear();
  for (int i = 0; i < pairs; ++i) {
    listQuestion_.emplace_back(pictures[i], names[i]);
    listAnswer_.emplace_back(pictures[pairs + i], names[i]);
  }
  // Partners are found by the name of the sprite, not by index or by the spoken name. Questions
  // cat, dog and answers dog, cat pass; cat, cat against cat, dog throws.
  if (!std::is_permutation(listQuestion_.begin(), listQuestion_.end(), listAnswer_.begin(),
                           ArePartners)) {
    throw Fault("a picture has no partner of the same name");
  }
  Velko_GM::shuffleList(listQuestion_);
  Velko_GM::shuffleList(listAnswer_);
}

void PairAssociationContentFillerImage::InitializePosition() {
  // Without this, the next press on a question would place an answer that has just been made
  // loose.
  selection->Selection = nullptr;
  last->Last = nullptr;
  for (Object& answer : Find("Answers")->Children()) {
    // Comes before the start position is set, because Release may write a remembered position of
    // its own.
    answer.Get<PairManagerPair>()->Release();
    answer.position = At(position, answer.SiblingIndex());
  }
}

void PairAssociationContentFillerImage::PrepareAnswers() {
  const auto& images = Require<SpriteAnswes>("Answers")->Sprites;
  Show(listAnswer_, images);
  for (const auto& image : images) image->color = PickRandom(colorArray);
}

void PairAssociationContentFillerImage::PrepareQuestions() {
  Show(listQuestion_, Require<SpriteQuestion>("Questions")->Sprites);
}

void PairAssociationContentFillerImage::Show(const std::vector<SpriteWithString>& items,
                                             const std::vector<Ref<Image>>& images) {
  for (int i = 0; i < Count(items); ++i) ShowItem(At(images, i), items[i], resizerReference);
}

}  // namespace tarovin
