#pragma once

#include "core/wire_records.h"
#include "engine/scene.h"

namespace tarovin {

/// On a guide's card.
class GuidesDataHolder : public Component {
 public:
  Shared<DTOGuideContent> Content;

  /// Bound to the card's scene opener.
  void SetCurrentGuide();
};

/// On a child of a guide's card: a bar with a section for each activity, filled as far as they are
/// finished.
class GuideProgressManager : public Component {
 public:
  Ref<Object> bar;
  /// The parent of the markers between the sections, at the bar's left end.
  Ref<Object> activitiesAmount;
  Prefab activitiesMarker;
  /// The bar's left end as x and its right end as y.
  Vec2 barLimiters;

 protected:
  void OnStart() override;
};

}  // namespace tarovin
