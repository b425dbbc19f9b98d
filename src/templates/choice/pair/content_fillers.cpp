/*
 * Turns the current mission's answers into the items of a pairs board. The shared fill reads the
 * answers anew, works out the number of pairs and calls the variant's `Deal`, which hands the
 * holder two items for each pair. Partners stay linked by an equal text or picture, even where the
 * two halves are shuffled apart.
 */
#include "templates/choice/pair/content_fillers.h"

#include "core/shuffle.h"
#include "framework/activity/mission.h"
#include "templates/compound_text.h"

namespace tarovin::Game::ChoosePair {
namespace {

using Pictures = std::vector<SpriteWithString>;

Pictures Draw(Pictures from, int count) {
  // The shuffle before the cut makes the draw random. `count` must not exceed the list's size, or
  // `resize` would add blank items.
  Velko_GM::shuffleList(from).resize(count);
  return from;
}

/// The two halves of a board, each shuffled on its own.
Pictures Halves(Pictures first, Pictures second) {
  Velko_GM::shuffleList(first);
  Velko_GM::shuffleList(second);
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

std::vector<std::string> FillAnswerString::ReadAnswers() const {
  return CurrentMission().AnswerTexts();
}

void FillAnswerString::Deal(int pairs, ISetStringList& holder) {
  std::vector<std::string> items;
  // Adds two equal copies side by side, so 2 pairs may give sun, sun, moon, moon.
  for (int i = 0; i < pairs; ++i) items.insert(items.end(), 2, TakeRandom(answers_));
  holder.SetStringList(items);
}

std::vector<ColorWithString> FillAnswerColorWithString::ReadAnswers() const {
  std::vector<ColorWithString> colors;
  for (const std::string& answer : CurrentMission().AnswerTexts()) {
    colors.push_back(ColorWithString::Parse(answer));
  }
  return colors;
}

void FillAnswerColorWithString::Deal(int pairs, ISetColorWithStringList& holder) {
  std::vector<ColorWithString> items;
  for (int i = 0; i < pairs; ++i) {
    const ColorWithString color = TakeRandom(answers_);
    items.push_back(color);
    items.emplace_back(kMagenta, color.GetString());
  }
  holder.SetColorWithStringList(items);
}

Pictures FillAnswerSpriteWithString::ReadAnswers() const {
  Pictures pictures;
  for (const std::string& answer : CurrentMission().AnswerTexts()) {
    // The number of pictures so far is the index of this answer, so answer 0 takes picture 0.
    const Sprite& picture = At(CurrentMission().GetRespostasSprs(), pictures.size());
    pictures.emplace_back(picture, answer);
  }
  return pictures;
}

void FillAnswerSpriteWithString::Deal(int pairs, ISetSpriteWithStringList& holder) {
  const Pictures pictures = Draw(answers_, pairs);
  // The texts are copied from the one draw, so both halves hold the same answers. Two separate
  // draws could leave items without a partner.
  Pictures texts = pictures;
  for (SpriteWithString& text : texts) text.SetSprite({});
  holder.SetSpriteWithString(Halves(texts, pictures));
}

Pictures FillAnswerSprites::ReadAnswers() const { return CurrentMission().IllustratedAnswers(); }

void FillAnswerSprites::Deal(int pairs, ISetSpriteListTTS& holder) {
  const Pictures pictures = Draw(answers_, pairs);
  // `Halves` takes its lists by value, so the same list passed twice is shuffled into two
  // independent orders.
  holder.SetSpriteList(Halves(pictures, pictures));
}

std::vector<StringWithString> FillAnswerStringWithString::ReadAnswers() const {
  std::vector<StringWithString> texts;
  for (const std::string& answer : CurrentMission().AnswerTexts()) {
    const auto parts = CompoundText::OfTwo(answer);
    texts.emplace_back(parts.first, parts.second);
  }
  return texts;
}

void FillAnswerStringWithString::Deal(int pairs, ISetStringWithStringList& holder) {
  std::vector<StringWithString> items;
  for (int i = 0; i < pairs; ++i) {
    const std::string second = answers_[i].GetSecondString();
    items.push_back(answers_[i]);
    // "2+2/4" gives the items "2+2" and "4", both with "4" as their second text, which is what
    // makes them partners.
    items.emplace_back(second, second);
  }
  holder.SetStringWithStringList(items);
}

}  // namespace tarovin::Game::ChoosePair
