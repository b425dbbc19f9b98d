#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data_holder.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "session/server_requester.h"

namespace tarovin {

/// Fetches one kind of guide behind the mask and fills the grid of its object, which also carries
/// the requester, with a card for each.
///
/// A card's child 0 takes a color, that child's child 0 an icon, and its child 1 the name. Color
/// and icon follow from the guide, and none comes twice before all icons have been used.
class GuidesGridPopulator : public Component {
 public:
  Prefab prefabIndividual;
  Prefab prefabCollective;
  Ref<Object> noGuidesWarning;
  /// One icon at least, and at least as many colors.
  std::vector<Sprite> icons;
  std::vector<Color> colors;
  Ref<ScrollView> scrollView;

 protected:
  struct Kind {
    GuideTypeEnum type;
    Routine (ServerRequester::*request)(ServerRequester::Message, ServerRequester::Guides);
    std::optional<DTOGuidesResponse> MapDataHolder::*list;
    const char* gridScene;
  };
  explicit GuidesGridPopulator(Kind kind) : kind_(kind) {}

  void OnCreate() override;
  void OnStart() override { Launch(Populate()); }

 private:
  Routine Populate();
  void BuildCards(const std::vector<Shared<DTOGuideContent>>& guides);

  Kind kind_;
};

struct TeacherGuidesGridPopulator : GuidesGridPopulator {
  TeacherGuidesGridPopulator()
      : GuidesGridPopulator({GuideTypeEnum::Teacher, &ServerRequester::TeacherGuidesRequest,
                             &MapDataHolder::TeacherGuides, "TeacherGuideActivitySelection"}) {}
};

struct BookGuidesGridPopulator : GuidesGridPopulator {
  BookGuidesGridPopulator()
      : GuidesGridPopulator({GuideTypeEnum::Book, &ServerRequester::BookGuidesRequest,
                             &MapDataHolder::BookGuides, "BookGuideActivitySelection"}) {}
};

struct OndrelGuidesGridPopulator : GuidesGridPopulator {
  OndrelGuidesGridPopulator()
      : GuidesGridPopulator({GuideTypeEnum::Ondrel, &ServerRequester::OndrelGuidesRequest,
                             &MapDataHolder::OndrelGuides, "OndrelGuideActivitySelection"}) {}
};

/// On the retry button that an empty list shows.
class NoGuidesWarningController : public Component {
 public:
  /// Loads the screen again, which asks anew.
  void UpdateGuides();

 private:
  bool canUpdate_ = true;
};

}  // namespace tarovin
