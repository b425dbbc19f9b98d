/*
 * Writes the question's picture, or its hidden name and its color, to the board.
 */
#include "templates/choice/option/boards.h"

#include "core/value_records.h"
#include "templates/compound_text.h"
#include "templates/slots.h"

namespace tarovin::Game::ChooseOptions {

void BoardSpriteRender::SetSprite(const Sprite& sprite) {
  if (sprite) ShowFitted(m_Image, sprite, transformRef);
}

void BoardColor::SetString(const std::string& text) {
  const auto parts = CompoundText::OfTwo(text);
  // Only the name is kept, so GetString returns it without the color that was passed in.
  UnseenText::SetString(parts.first);
  for (const auto& image : m_Images) image->color = ColorExtension::stringToColor(parts.second);
}

}  // namespace tarovin::Game::ChooseOptions
