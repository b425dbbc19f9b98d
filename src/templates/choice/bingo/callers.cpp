/*
 * Carries out a call in a fixed order, set by `DrawCaller::GetOptions`, while the subclasses
 * decide what is shown. Typically `ShowNext` draws from the pool on `m_IElement`, hands the value
 * to a role of the board, and returns false for an empty draw, which leads to `ShowEnd`. Overrides
 * of `ShowBoard` and `ShowEnd` fit extra objects into the same path.
 */
#include "templates/choice/bingo/callers.h"

#include "engine/scene.h"
#include "templates/choice/bingo/boards.h"
#include "templates/compound_text.h"

namespace tarovin {

Routine DrawCaller::GetOptions(std::string /*option*/) {
  if (Scores()) {
    // Saved before pausing, since the last step returns to this state. A second call begun during
    // the pause would save the paused state over it.
    Director().PreviousGameState = Director().GameState;
    Director().PauseGame();
  }
  if (ShowNext()) {
    if (Scores()) Velko_Mission::instance()->HitsIncrementer();
    co_await Require<IHitsIncrementer>("HitsCounter")->IncrementHits();
  } else {
    ShowEnd();
  }
  if (Scores()) Director().SetToPreviousGameState();
}

void BoardCaller::ShowEnd() {
  m_sprite->SetActive(true);
  m_board->SetActive(false);
}

bool StringGameObjectCaller::ShowNext() {
  const auto element = Draw<IElementsString>();
  if (!element) return false;
  const auto parts = CompoundText::OfTwo(*element);
  // For "casa/3" the text is "casa" and the place is child 3, counted from 0. Places shown by
  // earlier calls stay visible.
  Object& place = m_board->Child(ParseInt(parts.second));
  place.SetActive(true);
  place.Get<IString>()->SetString(parts.first);
  return true;
}

namespace Game::Bingo {

bool CallObjectColor::ShowNext() {
  // Only a hidden board needs this, so the swap happens on the first call and not on later ones.
  if (!m_board->IsActiveSelf()) ShowBoard();
  const auto color = Draw<IElementColor>();
  if (!color) return false;
  for (const auto& leaf : m_leaves) leaf->Get<Renderer>()->color = *color;
  m_board->Get<IColor>()->SetColor(*color);
  return true;
}

void CallObjectColor::ShowBoard() {
  m_board->SetActive(true);
  m_interrogation->SetActive(false);
}

void CallObjectColorSplash::ShowBoard() {
  m_backBoard->SetActive(true);
  CallObjectColor::ShowBoard();
}

void CallObjectColorSplash::ShowEnd() {
  m_backBoard->SetActive(false);
  CallObjectColor::ShowEnd();
}

bool CallObjectColorString::ShowNext() {
  const auto color = Draw<IElementColorString>();
  if (color) m_board->Get<IString>()->SetString(color->GetString());
  return color.has_value();
}

bool CallObjectString::ShowNext() {
  const auto text = Draw<IElementsString>();
  if (text) m_board->Get<IString>()->SetString(*text);
  return text.has_value();
}

bool CallObjectStringWithComponents::ShowNext() {
  const auto number = Draw<IElementsString>();
  if (!number) return false;
  m_board->Get<ISelectObjectStringWithComponents<int>>()->SelectObject(ParseInt(*number));
  return true;
}

void CallObjectStringWithComponents::ShowEnd() {
  // `SelectObject` hides the previous group itself, but no further selection follows the last
  // draw, so that group is switched off here.
  m_board->Get<ISelectObjectStringWithComponents<int>>()->OffObjectSelected();
  BoardCaller::ShowEnd();
}

bool SpriteCaller::ShowNext() {
  const auto sprite = Draw<IElementSprite>();
  if (!sprite) return false;
  ShowBoard();
  m_board->Get<ISprite>()->SetSprite(*sprite);
  return true;
}

void CallObjectSprite::ShowBoard() {
  m_board->SetActive(true);
  if (m_interrogation) m_interrogation->SetActive(false);
}

void CallObjectSprite91::ShowBoard() {
  m_Sinal->SetActive(false);
  m_Woman->SetActive(true);
}

void CallObjectSprite91::ShowEnd() {
  m_Woman->SetActive(false);
  SpriteCaller::ShowEnd();
}

bool CallObjectSpriteScene::ShowNext() {
  if (sprtObject.empty()) return false;
  // Taking the object out of the list keeps it from being shown twice and lets the list run empty,
  // which ends the game.
  const Ref<Object> shown = TakeRandom(sprtObject);
  shown->SetActive(true);
  // Bound by reference, so the picture is added to the pool's own list and not to a copy.
  auto& drawn = m_IElement->Get<IElementSprite>()->GetCurrentRemovedElements();
  drawn.push_back(shown->Get<Image>()->sprite);
  return true;
}

void CallObjectSpriteScene::ShowEnd() {
  m_sprite->SetActive(true);
  baseImage->SetActive(false);
}

bool CallObjectSpriteString::ShowNext() {
  const auto item = Draw<IElementSpriteString>();
  if (!item) return false;
  m_Image->Get<ISprite>()->SetSprite(item->GetSprite());
  m_Text->Get<IText>()->SetString(item->GetString());
  return true;
}

void CallObjectSpriteString::ShowEnd() {
  m_FinalScreen->SetActive(true);
  m_Image->SetActive(false);
  m_Text->SetActive(false);
}

}  // namespace Game::Bingo
}  // namespace tarovin
