#pragma once

#include "engine/scene.h"
#include "engine/scroll_view.h"

// What the screens that scroll sideways have in common.
namespace tarovin {

/// Lets `view` be dragged sideways once the game plays.
void ScrollOncePlaying(ScrollView& view);

/// An arrow beside a scrollbar, on the arrow's button.
class ScrollbarController : public Component {
 public:
  Ref<Scrollbar> Target;
  Ref<Button> TheOtherButton;
  float Step = 0;

  void Increment() { Press(Step); }
  void Decrement() { Press(-Step); }
  /// For the forward arrow: switches off whichever of the two has nowhere to go.
  void CheckButtons();

 private:
  void Press(float change);
  Routine Move(float change);
};

/// On the parent of a scrollbar and its arrows, for a list whose length the scene does not know.
/// It makes a press on an arrow go `page` far, and is invisible while there is nothing to scroll.
class ScrollPager : public Component {
 public:
  Ref<ScrollView> view;
  float page = 0;

 protected:
  void OnLateUpdate() override;
};

}  // namespace tarovin
