#include "templates/choice/option/selectors.h"

#include "core/transform_extender.h"
#include "engine/scene.h"
#include "templates/choice/name_container.h"

namespace tarovin::Game::ChooseOptions {

void SpeakingSelector::EventMouseDown() {
  if (!tts_) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  tts_->PlaySound(Spoken(), SonsFX::Clique);

  Interface::ICollector& collector = *Require<Interface::ICollector>("Collector");
  if (const Ref<Object> former = collector.GetGameObject()) former->SetActive(false);
  Choose(collector);
  collector.SetGameObject(m_Selection);
  m_Selection->SetActive(true);

  Require<ICheckContent>("CheckContent")->Check();
}

std::string SelectStringWithSprite::Spoken() const {
  return m_Render->Get<NameContainer>()->nameObj;
}

}  // namespace tarovin::Game::ChooseOptions
