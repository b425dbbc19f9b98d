#include "templates/choice/bingo/call_button.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "framework/audio/music.h"

namespace tarovin::Game::Bingo {
namespace {

/// All call buttons share it: two draws at once would hand each other a pause that nobody ends.
struct PressUnderWay {
  Ref<Strand> routine;
};

}  // namespace

void BtnDown::GetOption(Ref<Object> target) {
  Ref<Strand>& press = ClassState<PressUnderWay>().routine;
  if (Director().IsPlaying() && !press) press = Launch(ButtonAction(target));
}

Routine BtnDown::ButtonAction(Ref<Object> target) {
  co_await TransformExtender::PressAnimation(Owner());
  if (!Director().IsPlaying()) co_return;  // a popup came first
  MusicPlayer()->TocarFX(SonsFX::Clique);
  Launch(target->Get<ICallObject>()->GetOptions(""));
}

}  // namespace tarovin::Game::Bingo
