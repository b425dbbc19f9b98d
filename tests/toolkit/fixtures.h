/*
 * Supplies the toolkit tests with drawn glyphs, two-state icons and an authored activity.
 * AddGlyphLibrary fills named groups with pictures from GlyphSprite, and AddActivity builds a
 * level whose icons come from IconTemplate. Names carry the results: each glyph's sprite is named
 * by its character and each icon picture by its state, so tests compare text instead of pixels.
 */
#pragma once

#include "engine/scene.h"
#include "framework/activity/attributes.h"
#include "scenes/kit/basics.h"
#include "toolkit/glyphs/pooled_words.h"
#include "toolkit/mission/icon_manager.h"
#include "toolkit/mission/mission_builders.h"

namespace tarovin {

/// A letter on a small tile, half a unit wide.
inline Sprite GlyphSprite(const std::string& character) {
  constexpr Rect kTile{0, 0, 50, 70};
  const platform::TextMark letter{character, Font::Reading, 54, kWhite};
  // The measured width is per unit of font size, so it is scaled before it is used to centre the
  // letter on the 50 wide tile.
  const float width = Platform().painter.TextWidth(letter.font, character) * letter.size;
  const std::vector<platform::Mark> marks{
      {platform::BoxMark{0, theme::kBrand.main, theme::kBrand.deep}, kTile, {}, kTile},
      {letter, {-10, -60, 70, 80}, Matrix::Place({(kTile.width - width) / 2, 52}), kTile}};
  return DecodeSprite(character, Platform().painter.Capture(marks, kTile.Size()));
}

/// An unseen library that serves both writers.
inline Object& AddGlyphLibrary(SceneBuilder& scene) {
  Object& library = scene.AddToWorld("Glyphs");
  // Opacity hides the library while its objects stay active.
  library.opacity = 0;
  // The tests depend on what is absent as much as on what is here: "x" and "é" have no glyph, so
  // adding them would change the expected words.
  const std::pair<const char*, const char*> groups[] = {{"numbers", "0123456789.,-"},
                                                        {"letters", "abelmo"},
                                                        {"accentuated", "áãâ"},
                                                        {"SpecialCharacters", "?{} "},
                                                        {"myInstances", ""}};
  for (const auto& [name, characters] : groups) {
    Object& group = library.Add(name);
    for (const std::string& character : Characters(characters)) {
      Object& glyph = group.Add(AlphaNumeric_Velko::nameOfCharacter(character));
      // A pivot at the left edge makes a glyph's x the place where it starts, which the expected
      // positions assume.
      glyph.pivot.x = 0;
      glyph.Add<Image>(GlyphSprite(character));
    }
  }
  return library;
}

/// An icon that changes from the `first` color to the `changed` one. The two pictures are called
/// "1" and "0".
inline Prefab IconTemplate(const std::string& picture, Color first, Color changed) {
  // The captures are copies because the builder runs later, when the arguments of this call are
  // gone.
  return {picture, [=](Object& icon) {
            for (const bool isFirst : {true, false}) {
              Image& look = icon.Add(isFirst ? "1" : "0").Add<Image>(LoadSprite(picture));
              // The state name replaces the file's own sprite name, so a test can tell which
              // picture is on show.
              look.sprite.name = look.Owner().name;
              look.flatColor = isFirst ? first : changed;
              // Both pictures start invisible; the colour kept in flatColor is not shown yet.
              look.color = kClear;
            }
          }};
}

/// An activity root with an authored level: two lives, 61 seconds and `count` like missions.
inline Velko_MissionBuilders& AddActivity(SceneBuilder& scene, int count) {
  const Sprite star = LoadSprite("Ui/star");
  auto round = std::make_shared<Round>(Round{.tempoEmSegundos = 61, .qntsVidas = 2});
  // The round's own mission count is the loop counter, so it ends at `count` together with the
  // list.
  for (; round->qntsMissoes < count; ++round->qntsMissoes) {
    // Each mission is a separate object, so a test can edit one and leave the others as authored.
    // The texts hold a line break mark, quotes and an accent mark to exercise the conversions.
    round->missoes.push_back(std::make_shared<Missao>(
        Missao{"Qual{BR}\"é\"?", star, 7, {}, {star, star}, {{"bola", true}, {"m{a4}o", false}}}));
  }

  scene.AddToWorld("ActivityAttributes").Add<ActivityAttributes>();
  Object& root = scene.AddToWorld("PaiControleAtividade");
  auto& levels = root.Add<Velko_EstruturaNiveis>();
  levels.niveis = {round};
  levels.icone.iconeVida = IconTemplate("Icons/heart", theme::kStop.main, kGray);
  levels.icone.vidaDireita = true;
  levels.icone.iconeMissao = IconTemplate("Icons/star", kGray, theme::kAccent);
  auto& flow = root.Add<Velko_MissionBuilders>();
  // The flow shares the level's round and missions, so an edit made through one is seen through
  // the other.
  flow.round = round;
  flow.missions = round->missoes;
  root.Add<Velko_IconesManager>();
  return flow;
}

}  // namespace tarovin
