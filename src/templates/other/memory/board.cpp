/*
 * Lays out and deals a memory game. The builder makes an object for each card and centres the
 * grid; the filler then makes a deck, checks that it fits and pairs up, shuffles it and copies a
 * record into each object. The builder counts from the round's missions and the filler from the
 * hits needed, so the two must agree, and the builder has to run first.
 */
#include "templates/other/memory/board.h"

#include <algorithm>

#include "core/shuffle.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"

namespace tarovin {
namespace {

struct CardGrid {
  int columns;
  int rows;
};
// No two of these have the same product, so a number of cards fits one at most: 8 takes 4 columns
// and 2 rows.
constexpr CardGrid kGrids[] = {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {4, 3}};

/// How far below the middle the grid lies, to leave room for the bar.
constexpr float kDrop = 0.4f;

int CardsPerMission(MGEnumOption option) { return option == MGEnumOption::simple ? 2 : 1; }

/// Two cards for each hit that is needed, all from the same column of answers.
std::vector<MGCard> MakeDeck(Round& round, MGEnumOption option) {
  const auto& missions = round.GetListMissoes();
  const int k = RandomInt(0, Count(At(missions, 0)->GetRespostasSprs()));

  std::vector<MGCard> deck;
  // With 3 hits needed the deck ends at 6 cards: 3 missions give two each in `simple`, 6 missions
  // give one each in `compound`.
  for (int i = 0; Count(deck) < 2 * round.GetMissoes(); ++i) {
    if (i == Count(missions)) throw Fault("{} missions make too few pairs of cards", i);
    Missao& mission = *missions[i];
    const auto answers = mission.AnswerTexts();
    const std::string key =
        option == MGEnumOption::simple ? std::to_string(mission.GetFlag()) : At(answers, 0);
    deck.insert(deck.end(), CardsPerMission(option),
                {At(answers, k), key, round.GetDescricaoDoNivelSprite(),
                 At(mission.GetRespostasSprs(), k)});
  }
  return deck;
}

void RequirePartners(const std::vector<MGCard>& deck) {
  for (const MGCard& card : deck) {
    const auto matches = [&](const MGCard& other) { return other.value == card.value; };
    // The count includes the card itself, so a lone card gives 1 and fails, while four cards with
    // one key pass as two pairs.
    if (std::count_if(deck.begin(), deck.end(), matches) % 2 != 0) {
      throw Fault("the card \"{}\" has no partner", card.name);
    }
  }
}

}  // namespace

void MGBuilder::AddSettings(int cardsAmount) {
  for (const CardGrid grid : kGrids) {
    if (grid.columns * grid.rows != cardsAmount) continue;
    column = grid.columns;
    row = grid.rows;
  }
}

void MGBuilder::BuildMemoryGame(MGEnumOption option) {
  Round& round = *Velko_Mission::instance()->round;
  AddSettings(Count(round.GetListMissoes()) * CardsPerMission(option));

  const Vec2 gap{offSetRow, offSetColumn};
  Vec2 pitch;
  for (int i = 0; i < column; ++i) {
    for (int j = 0; j < row; ++j) {
      Object& card = Instantiate(refCard);
      refListCard.emplace_back(card);
      Image& face = *card.FindChild("CardRender")->Get<Image>();
      pitch = face.WorldBounds().Size() + gap;
      face.sprite = round.GetDescricaoDoNivelSprite();
      card.SetParentInPlace(fatherCard);
      card.SetWorldPosition(pitch * Vec2{static_cast<float>(i), static_cast<float>(-j)});
      card.name = "TesteQuadrel";
    }
  }

  // There is no gap after the last card. With 4 columns, a pitch of 2 and a gap of 0.5 the width
  // is 7.5, and the parent moves 3.75 to the left.
  const Vec2 extent = pitch * Vec2{static_cast<float>(column), static_cast<float>(row)} - gap;
  fatherCard->SetWorldPosition(fatherCard->WorldPosition() +
                               Vec2{-extent.x / 2, extent.y / 2 - kDrop});
}

void MGContentFiller::FillMGContent(MGEnumOption option) {
  auto deck = MakeDeck(*Velko_Mission::instance()->round, option);
  if (Count(deck) != fatherCard->ChildCount()) {
    throw Fault("{} cards do not fit a grid of {}", deck.size(), fatherCard->ChildCount());
  }
  RequirePartners(deck);

  Velko_GM::shuffleList(deck);
  for (int i = 0; i < Count(deck); ++i) {
    Object& object = fatherCard->Child(i);
    object.name = deck[i].name;
    // Set before the copy, so that the record the card passes on when pressed leads back to its
    // object.
    deck[i].cardTransform = object;
    object.Get<IMemoryCard>()->card() = deck[i];
  }
}

}  // namespace tarovin
