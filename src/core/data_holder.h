#pragma once

#include <optional>
#include <vector>

#include "core/wire_records.h"
#include "engine/component.h"

// The components of the object "DataHolder", which lives for the whole run.
namespace tarovin {

enum class GuideTypeEnum { Teacher, Book, Ondrel, None };

/// What the user has loaded and chosen. The current records are elements of the lists, not copies.
/// The first holder is kept through scene loads; a later one destroys its object.
class MapDataHolder : public Component {
 public:
  /// Empty until the first holder is created.
  static Ref<MapDataHolder> Instance();

  std::optional<DTOActivitiesResponse> Activities;
  Shared<DTOAreaContent> CurrentArea;
  Shared<DTOActivityContent> CurrentActivity;

  std::optional<DTOGuidesResponse> TeacherGuides;
  std::optional<DTOGuidesResponse> BookGuides;
  std::optional<DTOGuidesResponse> OndrelGuides;
  Shared<DTOGuideContent> CurrentGuide;
  Shared<DTOGuideActivityContent> CurrentGuideActivity;
  /// `None`: the activity in play is `CurrentActivity`, from the explore map.
  GuideTypeEnum CurrentGuideType = GuideTypeEnum::Teacher;

  /// Forgets everything; `ResetCurrentData` forgets the choices and keeps the lists.
  void Reset();
  void ResetCurrentData();

  /// Of the activity in play, wherever it was opened. Throws a `Fault` when there is none.
  int NecessaryHits() const;
  /// Throws a `Fault` when no area is chosen.
  int CurrentAreaId() const;

 protected:
  void OnCreate() override;
};

struct PermissionsDataHolder : Component {
  DTOUserPermissions Permissions;
};

struct LanguagesDataHolder : Component {
  std::vector<int> Languages;  ///< 1 is Portuguese and 2 is English.
};

/// Present only for a teacher who has a class to choose.
struct TeacherClassesDataHolder : Component {
  std::vector<DTOClass> Classes;
};

/// The rights of the user who is logged in; none without a record of them.
DTOUserPermissions UserPermissions();

}  // namespace tarovin
