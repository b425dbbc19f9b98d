/*
 * Lets a click mark or unmark a cell: CardMark flips its own state, tells the counter on
 * "IndexMission" if there is one, and leaves the look to its subclass's ShowMarked.
 */
#include "templates/choice/bingo/marks.h"

#include "core/event_list.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "framework/audio/music.h"

namespace tarovin {

void IncreaseDecreaseMission::OnCreate() {
  marksNeeded_ = Velko_Mission::instance()->round->GetMissoes();
}

void IncreaseDecreaseMission::IncreaseMission() {
  // With 3 marks needed, only the step from 2 to 3 passes here; a fourth mark changes nothing but
  // the count.
  if (++marks_ != marksNeeded_) return;
  btnVoltar->SetActive(true);
  Events().DisableMenu.Raise();
}

void IncreaseDecreaseMission::DecreaseMission() {
  --marks_;
  if (!btnVoltar->IsActiveSelf()) return;
  btnVoltar->SetActive(false);
  Events().EnableMenu.Raise();
}

void CardMark::OnCreate() {
  restingScale_ = ScaleTarget().scale;
  ShowMarked(false);
}

void CardMark::OnClick() {
  MusicPlayer()->TocarFX(SonsFX::Clique);
  marked_ = !marked_;
  if (const auto index = Find<IIncreaseDecreaseMission>("IndexMission")) {
    marked_ ? index->IncreaseMission() : index->DecreaseMission();
  }
  ShowMarked(marked_);
  // The pointer is still over the cell, so the hover growth has to be undone here.
  if (marked_) ScaleTarget().scale = restingScale_;
}

void CardMark::OnPointerEnter() {
  if (!marked_) ScaleTarget().scale *= HoverGrowth();
}

void BtnCartouche::ShowMarked(bool marked) {
  (m_Image ? *m_Image : Owner().Child(1)).SetActive(marked);
}

void BtnCartoucheInsects::ShowMarked(bool marked) {
  (m_Image ? *m_Image : Owner().Child(0)).SetActive(marked);
  Owner().Get<Renderer>()->color = marked ? kGray : kWhite;
}

}  // namespace tarovin
