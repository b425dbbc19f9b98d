#include "templates/choice/bingo/marks.h"

#include "core/event_list.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "framework/audio/music.h"

namespace tarovin {

void IncreaseDecreaseMission::OnCreate() {
  amountMission = Velko_Mission::instance()->round->GetMissoes();
}

void IncreaseDecreaseMission::IncreaseMission() {
  if (++indexMission != amountMission) return;
  btnVoltar->SetActive(true);
  Events().DisableMenu.Raise();
}

void IncreaseDecreaseMission::DecreaseMission() {
  --indexMission;
  if (!btnVoltar->IsActiveSelf()) return;
  btnVoltar->SetActive(false);
  Events().EnableMenu.Raise();
}

void CardMark::OnCreate() {
  m_LocalScale = ScaleTarget().scale;
  ShowMarked(false);
}

void CardMark::OnClick() {
  MusicPlayer()->TocarFX(SonsFX::Clique);
  isClicked = !isClicked;
  if (const auto index = Find<IIncreaseDecreaseMission>("IndexMission")) {
    isClicked ? index->IncreaseMission() : index->DecreaseMission();
  }
  ShowMarked(isClicked);
  if (isClicked) ScaleTarget().scale = m_LocalScale;
}

void CardMark::OnPointerEnter() {
  if (!isClicked) ScaleTarget().scale *= HoverGrowth();
}

void BtnCartouche::ShowMarked(bool marked) {
  (m_Image ? *m_Image : Owner().Child(1)).SetActive(marked);
}

void BtnCartoucheInsects::ShowMarked(bool marked) {
  (m_Image ? *m_Image : Owner().Child(0)).SetActive(marked);
  Owner().Get<Renderer>()->color = marked ? kGrey : kWhite;
}

}  // namespace tarovin
