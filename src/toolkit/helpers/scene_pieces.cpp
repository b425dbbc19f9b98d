#include "toolkit/helpers/scene_pieces.h"

#include "toolkit/helpers/spare_roles.h"

namespace tarovin {

void SelfTag::OnCreate() {
  Owner().tag = tag;
  Destroy();
}

void ControllerCoin::Off() {
  Object& effect = Instantiate(animationPrefab);
  effect.position = Owner().WorldPosition();
  effect.rotation = 0;
  Owner().SetActive(false);
}

void AtivarBotoesEnable::OnEnable() {
  for (const auto& collider : botoes) collider->SetEnabled(true);
}

void SameLayerAndOrder::OnStart() {
  const auto own = Owner().Get<Renderer>();
  if (!own) return;
  const Renderer& above = *Owner().Parent()->Get<Renderer>();
  own->sortingLayer = above.sortingLayer;
  own->sortingOrder = above.sortingOrder;
}

void ChangeColorGradient::GradientTopColor(Color color) {
  gradientTopColor = color;
  Apply();
}

void ChangeColorGradient::GradientBottomColor(Color color) {
  gradientBottomColor = color;
  Apply();
}

void ChangeColorGradient::Apply() {
  if (!render) render = Owner().Get<Box>();
  if (!render) return;
  render->fill = gradientTopColor;
  render->fillBottom = gradientBottomColor;
}

void ControllerMenu::DisableMenu() {
  if (const auto bar = Find<IBarraMenu>("MenuCanvas")) bar->DisableMenu();
}

void ControllerMenu::EnableMenu() {
  if (const auto bar = Find<IBarraMenu>("MenuCanvas")) bar->EnableMenu();
}

}  // namespace tarovin
