#pragma once

#include <vector>

#include "core/roles/value_roles.h"
#include "templates/other/memory/roles.h"

// The times when the cards lie open, counted down on the text of "NumericCanvas".
namespace tarovin {

/// Shows all the cards for nine seconds, and then lets the game begin.
class MGStarter : public Component, public IStartCountdown {
 public:
  Ref<Object> fatherCard;

  Routine StartCountdown() override;
};

/// Stacks as many help buttons as the current mission's flag says. They are used from the lowest.
/// More than the scene has room for is a fault of the content.
class MGShowCardsManager : public Component, public IMGShowCards {
 public:
  Prefab objectShowCard;
  /// Where the highest one goes.
  Ref<Object> refObjectCreate;
  /// How many the scene has room for.
  int mostButtons = 0;
  std::vector<Ref<Object>> listObjectsShowCard;

  void ShowCards() override;
  /// Takes the lowest button away and makes the next the one to press.
  void Spend();

 private:
  void ActivateLowest();
};

/// A help button: once, when its turn has come, it shows the face-down cards for five seconds.
class MGShowCardsBehaviour : public Component, public ISetBoolean {
 public:
  /// Whether it is the one to press. The others look faint.
  void SetBool(bool value) override;

 protected:
  void OnPress() override;

 private:
  Routine Reveal(Ref<IMGCardSelection> selection);

  bool isClicked_ = false;
};

}  // namespace tarovin
