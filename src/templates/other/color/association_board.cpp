/*
 * Turns a mission's texts into the color board. Answers become the swatches' colors and names; a
 * question such as "255,128,0;2" becomes a row to open and a target color, which must be among the
 * colors the bank holds at that moment.
 */
#include "templates/other/color/association_board.h"

#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "templates/other/color/paints.h"
#include "templates/slots.h"

namespace tarovin {
namespace {

/// Stricter than `stringToColor`: the first three parts must be bytes, and any more are not read.
Color ParseTarget(const std::string& text) {
  const auto parts = Split(text, ',');
  const auto channel = [&](int index) {
    // A missing or unreadable part becomes -1, so one range test refuses "255,128", "255,x,0" and
    // "300,0,0" alike.
    const int byte = index < Count(parts) ? TryParseInt(parts[index]).value_or(-1) : -1;
    if (byte < 0 || byte > 255) throw Fault("\"{}\" is not three numbers from 0 to 255", text);
    // Bytes are scaled to the range 0 to 1: 255 gives 1, and 128 about 0.502.
    return static_cast<float>(byte) / 255;
  };
  return {channel(0), channel(1), channel(2)};
}

}  // namespace

void ColorAnswerContentManager::SetColorList(const std::vector<Color>& list,
                                             const std::vector<std::string>& names) {
  const auto swatches = Get();
  WriteSlots(SlotsOn<Renderer>(swatches), &Renderer::color, list);
  // An answer without a slash adds no name, so three answers with one slash missing give three
  // colors and two names. As there is one color for each swatch by now, this test also keeps
  // `names[i]` in range.
  if (names.size() < list.size()) throw Fault("a color of the bank has no name");
  for (int i = 0; i < Count(swatches); ++i) swatches[i]->name = names[i];
}

std::vector<Color> ColorAnswerContentManager::GetColorList() const {
  return ReadSlots(SlotsOn<Renderer>(Get()), &Renderer::color);
}

void ColorQuestionContentManager::SetColor(Color color) {
  target_ = color;
  Open(currentIndex_);
}

void ColorAssociationContentFiller::PrepareAnswers() {
  const auto paints = Paints::Parse(CurrentMission().AnswerTexts());
  Require<ISetColorList>("Answers")->SetColorList(paints.colors, paints.names);
}

void ColorAssociationContentFiller::FillContent() {
  const auto question = RowQuestion::Parse(CurrentMission().GetPergunta());
  const Color target = ParseTarget(question.expected);
  // The row index must be set first, because SetColor opens the row that it finds stored.
  Require<IIntSetter>("Questions")->SetInt(question.row);
  Require<ISetColor>("Questions")->SetColor(target);
  RequireAmong(Require<IGetColorList>("Answers")->GetColorList(), target);
}

}  // namespace tarovin
