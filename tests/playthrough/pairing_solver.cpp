#include "framework/activity/mission.h"
#include "support/solver.h"
#include "templates/other/pairing/pictures_board.h"
#include "templates/other/pairing/texts.h"

namespace tarovin {
namespace {

/// The document lists the words in the order of the pictures that they name.
std::string WordFor(const Sprite& picture) {
  for (const SpriteWithString& item : CurrentMission().IllustratedAnswers()) {
    if (item.GetSprite() == picture) return item.GetString();
  }
  throw Fault("the mission has no picture \"{}\"", picture.name);
}

/// Moves each word from its card, or from a wrong label, to the label `shift` places further on.
void PlaceWords(const Play& play, int shift) {
  const auto board = Require<PairAssociationQuestionManager>("Questions");
  const int count = Count(board->currentAnswer);
  for (int i = 0; i < count; ++i) {
    const std::string word = WordFor(board->currentQuestion[i]->sprite);
    for (const auto& place : FindAll<WordPlace>()) {
      if (place->Word().text == word) play.app.Tap(place->Owner());
    }
    if (shift > 0 && i == 2) play.LookAfter(0.2, "picked");
    play.app.Tap(board->currentAnswer[(i + shift) % count]->Owner());
  }
}

/// The same for pictures, of which the two of a pair are spoken alike.
void PlacePictures(const Play& play, int shift) {
  const auto& questions = Require<SpriteQuestion>("Questions")->Sprites;
  for (int i = 0; i < Count(questions); ++i) {
    play.app.Tap(*Find("Answers")->FindChild(questions[i]->Owner().name));
    if (shift > 0 && i == 2) play.LookAfter(0.2, "picked");
    play.app.Tap(questions[(i + shift) % Count(questions)]->Owner());
  }
}

const SolverFor kPairing("pairing", [](const Play& play) {
  const auto place = play.activity.templateName == "pairing/texts" ? PlaceWords : PlacePictures;
  return play.AnswerAll([&](bool right) {
    place(play, right ? 0 : 1);
    play.Confirm();
  });
});

}  // namespace
}  // namespace tarovin
