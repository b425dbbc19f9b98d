/*
 * Copies the texts to the teacher's squares and the pupil's cells by index, without shuffling, and
 * colors marked squares.
 */
#include "templates/choice/bingo/hopscotch.h"

#include "templates/choice/bingo/cards.h"

namespace tarovin {

std::vector<std::string> ElementsStringHopscotchTeacher::Build(Missao& mission) {
  auto texts = ElementsStringHopscotch::Build(mission);
  for (int i = 0; i < Count(texts); ++i) At(objects->GetObjects(), i)->Get<Text>()->text = texts[i];
  return texts;
}

void FillStringHopscotch::FillContent() {
  const auto& texts = m_Elementos->Get<IElementsString>()->GetAllElements();
  const auto& cells = m_Cartouche->Get<IGetTextList>()->GetTextList();
  // The cells set the count: there must be at least as many texts as cells, and further texts are
  // not shown.
  for (int i = 0; i < Count(cells); ++i) cells[i]->text = At(texts, i);
}

void BtnCartoucheHopscotch::ShowMarked(bool marked) {
  constexpr Color kYellow{1, 0.92f, 0.016f, 1};
  (m_Text ? m_Text : Owner().Child(0).Get<Text>())->color = marked ? kYellow : kWhite;
  if (marker) marker->SetActive(marked);
}

}  // namespace tarovin
