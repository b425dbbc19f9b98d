#include "shell/main_menu/teacher_classes.h"

#include <algorithm>

#include "core/carry_sounds.h"
#include "core/data_holder.h"
#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/grid_layout.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "framework/audio/music.h"
#include "session/sign_in.h"
#include "shell/scene_opener.h"

namespace tarovin {

void TeacherClassesGridPopulator::OnCreate() {
  const auto& classes = Require<TeacherClassesDataHolder>("DataHolder")->Classes;
  for (const DTOClass& schoolClass : classes) {
    const Object& button = Instantiate(buttonTemplate, Owner());
    button.Get<TeacherClassSelector>()->Class = schoolClass;
    button.Child(0).Get<Text>()->text = ToUpper(schoolClass.Name);
  }
  emptyNotice->SetActive(classes.empty());

  Owner().Get<GridLayout>()->Arrange();
  Object& view = scrollView->Owner();
  view.size.x = std::min(view.size.x, Owner().size.x);
  Owner().position.x = (Owner().size.x - view.size.x) / 2;
}

void TeacherClassesGridPopulator::OnStart() {
  MusicPlayer()->PlayMusica();
  scrollView->horizontal = true;
}

void TeacherClassSelector::OnButtonClick() {
  if (MayLeaveScreen()) CallButton(PlayClick(Owner()) ? kClipDelay : 0);
}

void TeacherClassSelector::CallButton(float time) {
  Launch(TransformExtender::PressAnimation(Owner()));
  ChooseClass(Class);
  LeaveScreen(*this, "PostLoginSelection", time);
}

}  // namespace tarovin
