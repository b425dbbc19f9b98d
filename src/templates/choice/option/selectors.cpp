/*
 * Turns a press on a tile into the collector's current choice. A speaking tile plays its press,
 * speaks, moves the marker, stores the choice and only then calls for the check, so the check
 * finds the new choice in place.
 */
#include "templates/choice/option/selectors.h"

#include "core/transform_extender.h"
#include "engine/scene.h"
#include "templates/choice/name_container.h"
#include "templates/marker.h"

namespace tarovin::Game::ChooseOptions {

using Interface::ICollector;

void SpeakingOption::EventMouseDown() {
  if (!TakesPresses()) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  Say(Spoken());
  ICollector& collector = *Require<ICollector>("Collector");
  MoveMarker(collector, Marker());
  Choose(collector);
  Require<ICheckContent>("CheckContent")->Check();
}

void SelectSprite::Choose(ICollector& collector) {
  collector.SetString(Answer());
  collector.SetSprite(m_SpriteRender->sprite);
}

void SelectSpriteInsects::Choose(ICollector& collector) {
  const auto holder = Require<ISpriteRenderer>("Collector");
  // The former picture turns white before the new one turns gray. When the same tile is pressed
  // twice, the other order would leave it white.
  if (const Ref<Image> former = holder->GetSpriteRenderer()) former->color = kWhite;
  SelectSprite::Choose(collector);
  holder->SetSpriteRenderer(m_SpriteRender);
  m_SpriteRender->color = kGray;
}

std::string SelectStringWithSprite::Spoken() const {
  return m_Render->Get<NameContainer>()->nameObj;
}

// Neither speaks nor calls the check, so a color can be chosen again before it is confirmed.
void SelectColor::EventMouseDown() {
  Launch(TransformExtender::PressAnimation(Owner()));
  MusicPlayer()->TocarFX(SonsFX::Clique);
  ICollector& collector = *Require<ICollector>("Collector");
  MoveMarker(collector, m_Selection);
  collector.SetColor(m_SpriteRender->color);
}

}  // namespace tarovin::Game::ChooseOptions
