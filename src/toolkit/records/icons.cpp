/*
 * Carries an icon's plain values into a record and back, with the sequence version adding its
 * three fields to the basic ones.
 */
#include "toolkit/records/icons.h"

namespace tarovin::Velko::Collections::Icon {

void AIconBasic::Fill(SpriteFinder finder, const ArchitectureIcon& values) {
  // The finder goes in before the picture, which is given by name only.
  SetSearchObject(finder);
  SetName(values.name);
  SetAmount(values.amount);
  SetSprite(values.sprite);
  SetX(values.posX);
  SetY(values.posY);
}

// The field missionOrLife is not carried over: it comes back false.
ArchitectureIcon AIconBasic::Values() const {
  return {
      .name = GetName(), .amount = amount_, .sprite = nameOfSprite_, .posX = posX_, .posY = posY_};
}

void AIconSequence::FillSequence(SpriteFinder finder, const ArchitectureIcon& values) {
  Fill(finder, values);
  SetIsVertical(values.isVertical);
  SetSilhouetteSprite(values.silhouette);
  SetOffSet(values.offset);
}

ArchitectureIcon AIconSequence::SequenceValues() const {
  ArchitectureIcon values = Values();
  values.isVertical = isVertical_;
  values.silhouette = nameOfSilhouette_;
  values.offset = offset_;
  return values;
}

}  // namespace tarovin::Velko::Collections::Icon
