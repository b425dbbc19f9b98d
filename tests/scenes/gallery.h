/*
 * Lays out the kit's controls, tiles and mascots on one stage. The texts are set up first, then
 * come the icon buttons, the form, the tray of tiles, the progress bar and last the mascots. The
 * kit's tests and the gallery window both build this page, and the tests tap controls by the names
 * given here.
 */
#pragma once

#include "core/language.h"
#include "core/scene_names.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/tiles.h"

namespace tarovin {

/// One of everything in the kit, and the mascots: the page to look at after changing the theme or a
/// painter.
inline void BuildGallery(SceneBuilder& scene) {
  // Set up before the controls, which are given these keys in place of words.
  InterfaceContentHolder::Instance().Setup(R"({"Gallery": "Galeria: ação, coração!", "Go": "Vamos",
      "Name": "Seu nome", "Remember": "Lembrar de mim"})");
  Object& stage = scene.Stage();
  kit::Screen(scene, "Menu");
  kit::Title(scene, "Gallery", theme::kBrand);
  kit::IconButton(stage, "Back", "back", theme::kBarFarLeft, theme::kBrand);
  kit::IconButton(stage, "Home", "home", theme::kBarLeft, theme::AreaPalette(1));
  kit::IconButton(stage, "Help", "help", theme::kBarRight, theme::AreaPalette(5));
  kit::IconButton(stage, "Off", "settings", theme::kBarFarRight, theme::kBrand)
      .SetInteractable(false);

  Object& form = kit::Panel(stage, "Form", {-520, 80}, {760, 540}, theme::kBrand);
  kit::Field(form, "Name", "user", "Name", {0, 160}, {660, theme::kSmallestControl});
  kit::CheckBox(form, "Remember", "Remember", {0, 10}, {660, theme::kSmallestControl});
  kit::TextButton(form, "Go", "Go", {0, -150}, {440, 130}, theme::kGo, "check");

  Object& tray = kit::Tray(stage, "Tiles", {420, 150}, {980, 400});
  const auto tiles = kit::TileGrid(tray, "Tile", 2, 2, {280, 310}, theme::AreaPalette(3),
                                   kit::Tile::Look::Light, {350, 0});
  tiles[0].AddPicture(true).sprite = LoadSprite("Ui/star");
  tiles[0].AddCaption().text = "estrela";
  tiles[1].AddText().text = "Çã";
  tiles[1].AddMarker().SetActive(true);
  // Dark and Slot stand one above the other: their places are 170 apart and each is 140 high,
  // which leaves a gap of 30.
  kit::MakeTile(tray, "Dark", {0, 85}, {280, 140}, theme::AreaPalette(2), kit::Tile::Look::Dark)
      .AddText(70)
      .text = "gato";
  kit::MakeTile(tray, "Slot", {0, -85}, {280, 140}, theme::AreaPalette(2), kit::Tile::Look::Slot);
  kit::ProgressBar(stage, "Bar", {420, -130}, {800, 56}, theme::kAccent).fillAmount = 0.6f;

  const auto places = kit::Grid(kAreaCount, kAreaCount, {236, 236}, {});
  for (int area = 1; area <= kAreaCount; ++area) {
    // Areas count from 1 and places from 0, hence `area - 1`. The remainder gives areas 1, 2 and 3
    // the poses 1, 2 and 0, so neighbours differ.
    kit::Mascot(stage, area, static_cast<kit::Pose>(area % 3), places[area - 1] + Vec2{0, -390},
                260);
  }
}

}  // namespace tarovin
