#pragma once

#include "core/wire_records.h"
#include "engine/scroll_view.h"

// The screen on which a teacher chooses the class to work with.
namespace tarovin {

/// On the list's grid: makes a button for each class of the `TeacherClassesDataHolder`.
class TeacherClassesGridPopulator : public Component {
 public:
  /// A button with a `TeacherClassSelector`, whose child 0 is its text.
  Prefab buttonTemplate;
  Ref<ScrollView> scrollView;
  /// Shown to a teacher without classes.
  Ref<Object> emptyNotice;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

/// On a class's button: stores the class and opens the main menu. The first press on the screen
/// decides.
class TeacherClassSelector : public Component {
 public:
  DTOClass Class;

  void OnButtonClick();

 private:
  void CallButton(float time);
};

}  // namespace tarovin
