/*
 * Keeps the user's loaded lists and current choices, reached through one shared reference that the
 * first holder sets. The getters throw when the choice they need is missing.
 */
#include "core/data_holder.h"

#include "core/singleton.h"

namespace tarovin {

Ref<MapDataHolder> MapDataHolder::Instance() { return ClassState<Ref<MapDataHolder>>(); }

void MapDataHolder::OnCreate() {
  if (KeepFirst(*this)) ClassState<Ref<MapDataHolder>>() = *this;
}

void MapDataHolder::Reset() {
  Activities.reset();
  TeacherGuides.reset();
  BookGuides.reset();
  OndrelGuides.reset();
  ResetCurrentData();
}

void MapDataHolder::ResetCurrentData() {
  CurrentArea = nullptr;
  CurrentActivity = nullptr;
  CurrentGuide = nullptr;
  CurrentGuideActivity = nullptr;
  // Differs from the field's initial value, Teacher: after a reset, NecessaryHits looks at
  // CurrentActivity.
  CurrentGuideType = GuideTypeEnum::None;
}

int MapDataHolder::NecessaryHits() const {
  const bool explores = CurrentGuideType == GuideTypeEnum::None;
  // Only the record that the guide type selects is looked at, even if the other one is set.
  if (explores ? !CurrentActivity : !CurrentGuideActivity) throw Fault("no activity is chosen");
  return explores ? CurrentActivity->NecessaryHits : CurrentGuideActivity->NecessaryHits;
}

int MapDataHolder::CurrentAreaId() const {
  if (!CurrentArea) throw Fault("no area is chosen");
  return CurrentArea->AreaId;
}

DTOUserPermissions UserPermissions() {
  const auto holder = Find<PermissionsDataHolder>("DataHolder");
  return holder ? holder->Permissions : DTOUserPermissions{};
}

}  // namespace tarovin
