/*
 * Deals pictures and their names straight from the mission, and sets up the check button and the
 * restarter of that board. A fill blanks the renderers and texts before it draws at random, so
 * nothing of the last board remains.
 */
#include "templates/choice/pair/text_sprite_pairs.h"

#include "core/director.h"
#include "core/shuffle.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "templates/slots.h"

namespace tarovin {

void TextSpritePairContentFiller::PrepareAnswers() {
  for (const Ref<Image>& renderer : renderers) renderer->sprite = {};
  for (const Ref<Text>& text : textComponents) {
    text->text.clear();
    // Undoes the zero alpha of the last fill: going from 3 pairs to 2, text 2 turns from a hidden
    // name into a shown one.
    text->color = kWhite;
  }
}

void TextSpritePairContentFiller::FillContent() {
  PrepareAnswers();
  const auto pictures = Shuffled(CurrentMission().GetRespostasSprs());

  // Also keeps pictures[i] within range. With 3 pairs, picture 0 goes to renderer 0, text 0 and
  // text 3.
  const int pairs = Game::ChoosePair::PairCountAmong(Count(pictures));
  for (int i = 0; i < pairs; ++i) {
    const Sprite& picture = pictures[i];
    ShowFitted(At(renderers, i), picture, resizeTransform);
    At(textComponents, i)->text = picture.name;
    textComponents[i]->color = kWhite.WithAlpha(0);
    At(textComponents, pairs + i)->text = picture.name;
  }
}

void TextSpritePairContentVerifier::OnCreate() { Director().StartGame(); }

void TextSpritePairContentVerifier::MoveOn() { Advance(Require<IFillContent>("FillContent")); }

void TextSpritePairRestarter::OnCreate() {
  Restarter::OnCreate();
  FillResetList(*Find("Answers"));
}

void TextSpritePairRestarter::FillResetList(const Object& answers) {
  SetListReset(SlotsOn<IReset>(ChildrenOf(answers)));
}

}  // namespace tarovin
