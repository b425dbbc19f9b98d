/*
 * Deals a pool's elements onto a card, with one shared routine for all fillers. Each `FillContent`
 * names the pool role and the card role and passes two functions to `Deal`: one writes an element
 * into a cell, the other marks a spare cell. Which roles are named decides the cell type, and so
 * whether a spare cell can take the joker's picture, its name or only text.
 */
#include "templates/choice/bingo/card_fillers.h"

#include "templates/choice/bingo/cards.h"
#include "templates/choice/pools.h"
#include "templates/compound_text.h"

namespace tarovin {
namespace {

constexpr const char* kJokerName = "DORINA";
constexpr const char* kSpareText = "VAZIO";

/// Shuffles a pool's elements and a card's cells, and pairs them off.
template <class PoolRole, class CardRole>
void Deal(const Object& pool, const Object& card, auto fill, auto fillSpare) {
  // Some cards return their list by reference, so the shuffle reorders the card itself;
  // `IGetImageList` returns a copy, whose references still lead to the real images.
  auto&& elements = pool.Get<PoolRole>()->GetAllElements();
  auto&& cells = card.Get<CardRole>()->GetListImage();
  // Every element must find a cell, since a called item missing from the card could not be marked.
  if (Count(cells) < Count(elements)) {
    throw Fault("a card of {} cells cannot hold {} items", Count(cells), Count(elements));
  }
  Velko_GM::shuffleList(elements);
  // Shuffling the cells as well scatters the spare ones over the card instead of leaving them at
  // its end.
  Velko_GM::shuffleList(cells);
  for (int i = 0; i < Count(cells); ++i) {
    // With 9 cells and 7 elements, cells 0 to 6 of the shuffled list are filled and 7 and 8 are
    // spare.
    i < Count(elements) ? fill(cells[i], elements[i]) : fillSpare(cells[i]);
  }
}

void WriteEmpty(TextCell& cell) { cell.SetString(kSpareText); }

auto ShowJoker(const Sprite& joker) {
  // The sprite is captured by value because the function outlives the parameter it came from.
  return [joker](const Ref<Image>& cell) { cell->sprite = joker; };
}

auto ShowNamedJoker(const Sprite& joker) {
  return [joker](ImageWithText& cell) {
    cell.SetSprite(joker);
    cell.SetString(kJokerName);
  };
}

}  // namespace

// Callers evaluate this before dealing, so `m_Joker` must be set even when no cell is left over.
Sprite CardFiller::JokerSprite() const { return m_Joker->Get<ISprite>()->GetSprite(); }

void FillImageString::FillContent() {
  const auto fill = [](ImageWithText& cell, const SpriteWithString& item) {
    cell.SetSprite(item.GetSprite());
    cell.SetString(item.GetString());
  };
  Deal<IElementSpriteString, ICartoucheImageText>(*m_Elementos, *m_Cartouche, fill,
                                                  ShowNamedJoker(JokerSprite()));
}

void FillString::FillContent() {
  const auto fill = [](TextCell& cell, const std::string& text) { cell.SetString(text); };
  Deal<IElementsString, ICartoucheImageText>(*m_Elementos, *m_Cartouche, fill, WriteEmpty);
}

void SplittedStringFiller::FillContent() {
  const auto fill = [](TextCell& cell, const std::string& text) {
    cell.SetString(CompoundText::Of(text).first);
  };
  Deal<IElementsString, ICartoucheImageText>(*m_Elements, *m_Cartouche, fill, WriteEmpty);
}

void FillStringGameobject::FillContent() {
  const auto fill = [](GameObjectWithText& cell, const std::string& number) {
    cell.SetString(number);
    Object& counters = *cell.GetGameObject();
    counters.SetActive(true);
    // "4" shows children 0 to 3, so the object needs at least as many children as the number says.
    // Children beyond that are left as they were.
    for (int i = 0; i < ParseInt(number); ++i) counters.Child(i).SetActive(true);
  };
  Deal<IElementsString, ICartoucheGameObjectText>(*m_Elementos, *m_Cartouche, fill, WriteEmpty);
}

namespace Game::Bingo {

void FillColor::FillContent() {
  // Only the tint changes here, while a spare cell gets the joker's sprite and keeps its own tint.
  const auto fill = [](const Ref<Image>& cell, Color color) { cell->color = color; };
  Deal<IElementColor, IGetImageList>(*m_Elementos, *m_Cartouche, fill, ShowJoker(JokerSprite()));
}

void FillColorOnlyStudent::FillContent() {
  const auto fill = [](const Ref<Image>& cell, const ColorWithString& color) {
    cell->color = color.GetColor();
  };
  Deal<IElementColorString, IGetImageList>(*m_Elementos, *m_Cartouche, fill,
                                           ShowJoker(JokerSprite()));
}

void FillColorString::FillContent() {
  const auto fill = [](ImageWithText& cell, const ColorWithString& color) {
    cell.SetColor(color.GetColor());
    cell.SetString(color.GetString());
  };
  Deal<IElementColorString, ICartoucheImageText>(*m_Elementos, *m_Cartouche, fill,
                                                 ShowNamedJoker(JokerSprite()));
}

void FillColorWithString::FillContent() {
  const auto fill = [](TextCell& cell, const ColorWithString& color) {
    cell.SetString(color.GetString());
  };
  Deal<IElementColorString, ICartoucheImageText>(*m_Elementos, *m_Cartouche, fill, WriteEmpty);
}

void FillSprite::FillContent() {
  const auto fill = [](const Ref<Image>& cell, const Sprite& sprite) { cell->sprite = sprite; };
  Deal<IElementSprite, IGetImageList>(*m_Elementos, *m_Cartouche, fill, ShowJoker(JokerSprite()));
}

}  // namespace Game::Bingo
}  // namespace tarovin
