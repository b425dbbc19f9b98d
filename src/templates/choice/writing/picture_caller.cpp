/*
 * Asks the pool for one picture per call; an empty result hides the board, and nothing here shows
 * it again.
 */
#include "templates/choice/writing/picture_caller.h"

namespace tarovin::Game::Bingo {

Routine CallObjectEscrita::GetOptions(std::string /*option*/) {
  if (const auto picture = m_IElement->Get<IElementSprite>()->GetElement()) {
    m_board->Get<ISprite>()->SetSprite(*picture);
  } else {
    m_sprite->SetActive(true);
    m_board->SetActive(false);
  }
  co_await NextFrame();
}

}  // namespace tarovin::Game::Bingo
