#pragma once

#include "engine/image.h"
#include "engine/scroll_view.h"

namespace tarovin {

/// On the main menu's grid, beside a `ServerRequester`: closes the branches that the user may not
/// take, and keeps the mask up until the guides are counted and the school system's logo is shown.
///
/// A branch's button has a hidden child "Disable" and its picture "ImageContent" under child 0. A
/// guide button also has a child "Counter" with a "Text".
class PostLoginConfigurator : public Component {
 public:
  Ref<Object> mapButton;
  Ref<Object> teacherGuidesButton;
  Ref<Object> bookGuidesButton;
  Ref<Object> ondrelGuidesButton;
  Ref<Image> bookGuidesImage;
  Ref<ScrollView> scrollView;

 protected:
  void OnCreate() override;
  void OnStart() override { Launch(Fill()); }

 private:
  Routine Fill();
  /// These two tell whether their requests succeeded.
  RoutineOf<bool> ShowCounts();
  RoutineOf<bool> ShowLogo();
  void SetEducationSystemLogo();
};

/// Lets every branch of the main menu start afresh: nothing chosen, and its lists at their start.
class DataHolderResetter : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace tarovin
