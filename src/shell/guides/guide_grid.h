#pragma once

#include "core/wire_records.h"
#include "engine/scroll_view.h"
#include "shell/activity_card.h"

// A guide's activities, as a row of cards.
namespace tarovin {

/// On a card of the grid. In a guide for the whole class it opens a pupil's own bingo card.
class GuideActivitySelector : public CardSelector {
 public:
  Shared<DTOGuideActivityContent> Activity;

 protected:
  std::string Choose() override;
};

/// Fills the grid of its object with the current guide's activities, and scrolls it to the card
/// before the one that was last opened. A card's child 3 marks it as finished and its child 4 as
/// locked, which in a sequential guide it is until the activity before it is finished.
class GuideActivitiesGridPopulator : public Component {
 public:
  Prefab prefab;
  Ref<ScrollView> scrollView;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void AddCard(const Shared<DTOGuideActivityContent>& activity, bool locked);
};

}  // namespace tarovin
