/*
 * Builds a round key with a speaker whose two waves can be animated, and connects it to speech.
 * The `VoiceManager` on the button holds the waves' animator, and a press both launches the press
 * animation and calls `Speech` on that manager.
 */
#include "scenes/kit/voice_button.h"

#include "core/transform_extender.h"
#include "framework/audio/voice_button.h"
#include "scenes/kit/controls.h"

namespace tarovin::kit {

Object& VoiceButton(Object& parent, const std::string& name, Vec2 at, const Palette& palette) {
  Object& button = parent.Add(name, at, {124, 124});
  Box& face = KeyFace(button, {kWhite, kWhite, kWhite}, 62);
  face.border = palette.main;

  Object& glyph = button.Add("Glyph");
  Icon(glyph, "speaker-plain", {}, 76);
  Object& near = Icon(glyph, "wave1", {}, 76).Owner();
  Object& far = Icon(glyph, "wave2", {}, 76).Owner();
  Animator& waves = glyph.Add<Animator>();
  waves.realTime = true;
  // Fades of length 0 are switches: both waves go out, the near one comes on after 0.15, the far
  // one 0.2 later, and both stay for 0.3 before it starts over.
  waves.On("enable", Animation()
                         .Fade(near, 0, 0)
                         .Fade(far, 0, 0)
                         .Then(0.15f)
                         .Fade(near, 1, 0)
                         .Then(0.2f)
                         .Fade(far, 1, 0)
                         .Then(0.3f)
                         .Loop());
  // Brings both waves back, since the loop may be stopped while one is out.
  waves.On("disable", Animation().Fade(near, 1, 0).Fade(far, 1, 0));

  button.Add<GameVoiceTTSControler>();
  auto& manager = button.Add<VoiceManager>();
  manager.voiceMenu = waves;
  button.Add<Button>().onClick.Add(manager, [&manager] {
    manager.Launch(TransformExtender::PressAnimation(manager.Owner()));
    manager.Speech();
  });
  return button;
}

}  // namespace tarovin::kit
