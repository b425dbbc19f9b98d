/*
 * Lists the teacher's classes as buttons and leads from the chosen one to "PostLoginSelection".
 * The classes must already be on "DataHolder" when the grid is created, and each button receives
 * its own there for the later click.
 */
#include "shell/main_menu/teacher_classes.h"

#include "core/carry_sounds.h"
#include "core/data_holder.h"
#include "core/transform_extender.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "framework/audio/music.h"
#include "session/sign_in.h"
#include "shell/scene_opener.h"
#include "shell/scrolling.h"

namespace tarovin {

void TeacherClassesGridPopulator::OnCreate() {
  const auto& classes = Require<TeacherClassesDataHolder>("DataHolder")->Classes;
  for (const DTOClass& schoolClass : classes) {
    const Object& button = Instantiate(buttonTemplate, Owner());
    button.Get<TeacherClassSelector>()->Class = schoolClass;
    button.Child(0).Get<Text>()->text = ToUpper(schoolClass.Name);
  }
  emptyNotice->SetActive(classes.empty());
}

void TeacherClassesGridPopulator::OnStart() {
  MusicPlayer()->PlayMusica();
  ScrollOncePlaying(*scrollView);
}

void TeacherClassSelector::OnButtonClick() {
  // Leaving is checked before the sound, so a refused click stays silent. If `PlayClick` returns
  // false, the screen is left without a delay.
  if (MayLeaveScreen()) CallButton(PlayClick(Owner()) ? kClipDelay : 0);
}

void TeacherClassSelector::CallButton(float time) {
  Launch(TransformExtender::PressAnimation(Owner()));
  // The class is chosen before the screen is left, so that the choice stands when the next scene
  // loads.
  ChooseClass(Class);
  LeaveScreen(*this, "PostLoginSelection", time);
}

}  // namespace tarovin
