#pragma once

#include "core/wire_records.h"
#include "engine/resources.h"
#include "engine/scroll_view.h"
#include "shell/activity_card.h"

// An area's activities, as a row of cards along a path.
namespace tarovin {

/// On a card of the path.
class ActivitySelector : public CardSelector {
 public:
  Shared<DTOActivityContent> Activity;

 protected:
  std::string Choose() override;
};

/// The mascot at the start of the path. It waits for the first card to come up to it and then
/// moves with the grid.
class ActivitySelectionCharacterScroller : public Component {
 public:
  Ref<Object> viewportContent;

  /// Once the grid has been placed.
  void SetCharacterScroller();
  /// Bound to the scroll view.
  void OnValueChanged();

 private:
  float initialX_ = 0;
};

/// The landmark at the end of the path. It moves with the grid until it is well in view.
class ActivitySelectionTreeScroller : public Component {
 public:
  Ref<Object> viewportContent;

  /// Once the grid has been placed.
  void SetTreeScroller();
  /// Bound to the scroll view.
  void OnValueChanged();

 private:
  /// The content's x at which the last card stands where the first one began.
  float limiterPosition_ = 0;
};

/// Fills the grid of its object with the current area's activities, and scrolls it to the card that
/// was last opened. The children of a card's child 3 are the places of its stars.
class ActivityGridPopulator : public Component {
 public:
  Prefab prefab;
  Sprite star;
  Ref<ActivitySelectionCharacterScroller> characterScroller;
  Ref<ActivitySelectionTreeScroller> treeScroller;
  Ref<ScrollView> scrollView;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void AddCard(const Shared<DTOActivityContent>& activity);
};

}  // namespace tarovin
