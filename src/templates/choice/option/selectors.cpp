#include "templates/choice/option/selectors.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/scene.h"
#include "templates/choice/name_container.h"

namespace tarovin::Game::ChooseOptions {

using Interface::ICollector;

namespace {

/// Shows `marker` in place of the former choice's, and gives the collector that now holds it.
ICollector& MoveMarkerTo(Ref<Object> marker) {
  ICollector& collector = *Require<ICollector>("Collector");
  if (const Ref<Object> former = collector.GetGameObject()) former->SetActive(false);
  collector.SetGameObject(marker);
  marker->SetActive(true);
  return collector;
}

}  // namespace

void SpeakingOption::EventMouseDown() {
  if (!tts_) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  tts_->PlaySound(Spoken(), SonsFX::Clique);
  Choose(MoveMarkerTo(Marker()));
  Require<ICheckContent>("CheckContent")->Check();
}

void SelectSprite::Choose(ICollector& collector) {
  collector.SetString(Answer());
  collector.SetSprite(m_SpriteRender->sprite);
}

void SelectSpriteInsects::Choose(ICollector& collector) {
  const auto holder = Require<ISpriteRenderer>("Collector");
  if (const Ref<Image> former = holder->GetSpriteRenderer()) former->color = kWhite;
  SelectSprite::Choose(collector);
  holder->SetSpriteRenderer(m_SpriteRender);
  m_SpriteRender->color = kGrey;
}

void SelectString::EventMouseDown() {
  if (Director().IsPlaying()) SpeakingSelector::EventMouseDown();
}

std::string SelectStringWithSprite::Spoken() const {
  return m_Render->Get<NameContainer>()->nameObj;
}

void SelectColor::EventMouseDown() {
  Launch(TransformExtender::PressAnimation(Owner()));
  MusicPlayer()->TocarFX(SonsFX::Clique);
  MoveMarkerTo(m_Selection).SetColor(m_SpriteRender->color);
}

}  // namespace tarovin::Game::ChooseOptions
