/*
 * Turns a tap on a tile into a key for the pair collector and marks the tile with its pair's
 * number. The collector is reached through two roles of one object: one takes keys, the other
 * tells how many pairs are complete.
 */
#include "templates/choice/pair/tiles.h"

#include "core/transform_extender.h"
#include "engine/scene.h"

namespace tarovin::Game::ChoosePair {

void PairTile::OnCreate() {
  pairs_ = Require<IPair>("Pair");
  completedPairs_ = Require<IGetInteger>("Pair");
}

void PairTile::EventMouseDown() {
  if (isClicked_ || !IsReady()) return;
  Launch(TransformExtender::PressAnimation(Owner()));

  // Read before AddPair, which may raise it: with 3 keys in, it is 1 and the tile shows "2", while
  // the fourth key makes it 2.
  const int pair = completedPairs_->GetInteger();
  Announce(pair);
  selectionSprite->SetActive(true);
  selectionText->SetActive(true);
  selectionText->Get<IString>()->SetString(std::to_string(pair + 1));

  pairs_->AddPair(Key());
  isClicked_ = true;
}

void PairTile::Reset() {
  selectionSprite->SetActive(false);
  selectionText->SetActive(false);
  isClicked_ = false;
}

void SelectColor::Announce(int /*pair*/) { MusicPlayer()->TocarFX(SonsFX::Clique); }

std::string SelectColor::Key() const {
  const Color color = m_SpriteRender->color;
  return fmt::format("{},{},{}", color.r, color.g, color.b);
}

void SpeakingTile::Announce(int pair) {
  if (const auto words = Spoken()) Say(*words);
  for (const auto& part : selectionSprite->GetAll<Renderer>(true)) part->color = At(colors, pair);
}

std::optional<std::string> SelectSprite::Spoken() const {
  if (!playSound) return std::nullopt;
  return Owner().Child(0).name;
}

}  // namespace tarovin::Game::ChoosePair
