#include "templates/choice/option/tables.h"

#include "engine/scene.h"
#include "templates/choice/name_container.h"
#include "widgets/sprite_resizer.h"

namespace tarovin::Game::ChooseOptions {

void TableStringWithSprite::SetSpriteWithString(const std::vector<SpriteWithString>& list) {
  for (int i = 0; i < Count(list); ++i) {
    const Ref<Image> slot = At(m_SpriteRenderer, i);
    const auto parts = Split(list[i].GetString(), '/');
    slot->sprite = list[i].GetSprite();
    slot->Owner().name = parts.front();
    slot->Owner().Get<NameContainer>()->nameObj = parts.size() > 1 ? parts[1] : parts.front();
    SpriteResizer().Resize(slot, m_Transform);
  }
}

}  // namespace tarovin::Game::ChooseOptions
