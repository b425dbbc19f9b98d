/*
 * Assembles what surrounds the board of an activity and returns a `Frame` of references for the
 * template to build on. `ActivityFrame` sets up the screen first and then runs one private helper
 * for each part, which adds objects to the scene and joins the framework's components to them. A
 * verdict is an animation on one of two animators, put together from a movement of the mascot, a
 * change of its pose and a sign above it. The remaining functions add settings, action buttons and
 * speaker keys, and are called by the template itself.
 */
#include "scenes/kit/activity_frame.h"

#include "core/scene_names.h"
#include "core/switches.h"
#include "engine/audio_source.h"
#include "engine/effects.h"
#include "framework/activity/clock.h"
#include "framework/activity/feedback.h"
#include "framework/activity/finalization.h"
#include "framework/activity/next_mission.h"
#include "framework/audio/voice_button.h"
#include "scenes/kit/celebration.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/voice_button.h"
#include "shell/settings/voice_switch.h"
#include "widgets/caption.h"
#include "widgets/shown_while.h"

namespace tarovin::kit {
namespace {

// Shared by the mascot, its hops and its signs. The hops move to absolute places, so a mascot put
// anywhere else would jump here at its first verdict.
constexpr Vec2 kMascotPlace{-830, -398};

Text& AddPrompt(SceneBuilder& scene, const ActivityEntry& activity, const Palette& palette) {
  Object& panel = Panel(scene.Stage(), "Prompt", {0, theme::kBarY}, theme::kTitleSize, palette);
  panel.Get<Box>()->radius = theme::kTitleSize.y / 2;
  // The text is 100 narrower than the panel, which keeps it out of the round ends.
  Text& prompt = Label(panel, "PromptText", {}, theme::kTitleSize - Vec2{100, 26}, {.size = 60});
  prompt.text = activity.Text("prompt");
  prompt.lineSpacing = 0.9f;
  return prompt;
}

void AddHitsBar(SceneBuilder& scene, const Palette& palette) {
  constexpr Vec2 kSize{620, 48};
  Object& bar =
      ProgressBar(scene.Stage(), "HitsCounter", {-20, 352}, kSize, theme::kAccent).Owner();
  // Starts empty. The bar's pivot is at its left end, so a growing scale fills it to the right.
  bar.scale.x = 0;
  // `ProgressBar` returns the filling, so the track around it is reached as the parent.
  Object& track = *bar.Parent();
  // A dark groove in the area's rim, which every backdrop sets off.
  Box& groove = *track.Get<Box>();
  groove.fill = Lerp(palette.deep, theme::kInk, 0.5f).WithAlpha(0.55f);
  groove.border = palette.deep;

  auto& counter = track.Add<HitsCounterManager>();
  counter.bar = bar;
  // The two ends of the filling, measured from the middle of the track. The rim takes 7 from each
  // side of 620, which leaves 606 and so limits of -303 and 303.
  counter.barLimiters = {-bar.size.x / 2, bar.size.x / 2};
  counter.hitsAmount = track.Add("Markers", bar.position);
  // The height is copied into the function, 34 here, so a marker can be made later without a
  // reference to the bar.
  counter.hitsMarker = {"Marker", [height = bar.size.y](Object& marker) {
                          marker.size = {5, height};
                          marker.Add<Box>(kWhite);
                        }};
  Picture(track, "Ui/star", {kSize.x / 2 + 14, 2}, {68, 68});
}

void AddVoice(SceneBuilder& scene, const Palette& palette) {
  VoiceButton(scene.Stage(), "VoiceButton", theme::kBarLeft, palette).Add<CallVoiceInitGame>();

  Object& caption = Ribbon(scene.Stage(), "FieldTextTTS", {0, -482}, {0, 96}, palette);
  caption.depth = theme::kFeedbackDepth;
  // Unseen through its opacity alone: the object stays active, and so do the components added
  // below.
  caption.opacity = 0;
  Label(caption, "Text", {}, {1280, 84}, {.size = 56, .color = kWhite, .font = Font::Reading})
      .lineSpacing = 0.85f;
  caption.Add<CaptionBubble>();
  caption.Add<FieldTextTTSController>();
}

void AddPraise(SceneBuilder& scene) {
  Object& voice = scene.Add("FeedBackVoice");
  voice.Add<AudioSource>();
  auto& holder = voice.Add<VoicesFeedBackHolder>();
  for (int i = 1; i <= 3; ++i) {
    // The language is read while the scene is built, so these clips stay in that language for as
    // long as the scene lasts.
    holder.correctVoices.push_back(
        LoadClip(fmt::format("Voices/{}/right{}", LanguageCode::Get(), i)));
    holder.wrongVoices.push_back(
        LoadClip(fmt::format("Voices/{}/wrong{}", LanguageCode::Get(), i)));
  }
}

/// What the mascot says to a verdict, in a speech bubble: its shape tells as much as its color.
Object& AddSign(Object& parent, const std::string& icon, const Palette& palette) {
  // The sign reaches down to 160 above the mascot's center, and the mascot, 260 high, reaches up
  // to 130, so 30 stay free between them.
  Object& sign = Picture(parent, "Ui/verdict", kMascotPlace + Vec2{0, 262}, {204, 204}).Owner();
  // Scaled to nothing until `Verdict` lets it grow.
  sign.scale = {};
  Icon(sign, icon, {0, 18}, 112, palette.deep);
  return sign;
}

Animation Hops(Ref<Object> mascot) {
  Animation hops;
  // Two hops, the second one lower, of half a second each. Both end at `kMascotPlace`, so the next
  // verdict starts from the same spot.
  for (const float height : {56.0f, 32.0f}) {
    hops.Move(mascot, kMascotPlace + Vec2{0, height}, 0.25f).Then();
    hops.Move(mascot, kMascotPlace, 0.25f).Then();
  }
  return hops;
}

Animation Sway(Ref<Object> mascot) {
  Animation sway;
  // The last angle has to be 0, or the mascot would stay tilted after the verdict.
  for (const float degrees : {6.0f, -6.0f, 4.0f, 0.0f}) sway.Turn(mascot, degrees, 0.25f).Then();
  return sway;
}

/// The mascot strikes `pose` under `sign` for the length of a verdict.
Animation Verdict(Ref<Image> mascot, int area, Pose pose, Ref<Object> sign) {
  const auto strike = [mascot, area](Pose next) {
    // The sprite is loaded when the animation is put together and kept in the step, so nothing has
    // to be loaded while a verdict plays.
    return [mascot, sprite = MascotSprite(area, next)] { mascot->sprite = sprite; };
  };
  Animation verdict;
  verdict.Call(strike(pose)).Scale(sign, 1, 0.3f, Ease::Overshoot).Then(2.2f);
  // The idle pose returns only after the sign has shrunk away, which leaves mascot and sign as
  // they were before the verdict.
  return verdict.Scale(sign, 0, 0.2f).Then().Call(strike(Pose::Idle));
}

Object& AddFeedback(SceneBuilder& scene, int area) {
  Object& object = scene.Add("Feedback");
  object.depth = theme::kFeedbackDepth;
  Image& mascot = Mascot(object, area, Pose::Idle, kMascotPlace, 260);
  Object& tick = AddSign(object, "check", theme::kGo);
  Object& again = AddSign(object, "retry", theme::AreaPalette(2));
  const Ref<Particles> burst = Burst(object, kBoard.Center());

  // Each verdict has an animator on a child object of its own, and both act on the same mascot.
  // `With` lets the movement run beside the change of pose and sign.
  Animator& right = object.Add("Right").Add<Animator>();
  right.On("TriggerCorrect", Animation()
                                 .Call([burst] { burst->Play(); })
                                 .With(Hops(mascot.Owner()))
                                 .With(Verdict(mascot, area, Pose::Happy, tick)));
  Animator& wrong = object.Add("Wrong").Add<Animator>();
  wrong.On(
      "TriggerWrong",
      Animation().With(Sway(mascot.Owner())).With(Verdict(mascot, area, Pose::Encouraging, again)));

  auto& manager = object.Add<FeedbackManager>();
  manager.feedBackCorrect = right;
  manager.feedBackWrong = wrong;
  return object;
}

}  // namespace

Frame ActivityFrame(SceneBuilder& scene, const ActivityEntry& activity, bool finalization) {
  const Palette& palette = theme::AreaPalette(activity.area);
  // The backdrop goes by the name of the area's mascot, from which `Screen` also finds the color
  // of the side bars.
  Screen(scene, MascotOf(activity.area));
  scene.Add("Clock").Add<Velko_ControleDaAtividade>();

  Object& nextMission = scene.Add("NextMission");
  nextMission.Add<ManagerMission>();
  if (finalization) nextMission.Add<ManagerFinalization>();

  Text& prompt = AddPrompt(scene, activity, palette);
  AddHitsBar(scene, palette);
  AddVoice(scene, palette);
  AddPraise(scene);
  Object& feedback = AddFeedback(scene, activity.area);
  // The frame holds references to objects of this scene, so it must not be used after they are
  // gone.
  return {palette, scene.Add("Board", kBoard.Center(), kBoard.Size()), feedback, prompt,
          nextMission};
}

Object& Setting(const Frame& frame, const std::string& folder, const Options& options) {
  // Both ways give an object that covers the board exactly. A setting whose picture does not exist
  // throws in `Picture`.
  if (!options.Has("setting")) return Tray(frame.board, "Setting", {}, frame.board.size);
  const std::string path = folder + "/" + options.String("setting");
  return Picture(frame.board, path, {}, frame.board.size).Owner();
}

Object& ActionFace(SceneBuilder& scene, const std::string& name, const std::string& icon, Vec2 at,
                   const Palette& palette) {
  Object& face = RoundKey(scene.Stage(), name, icon, at, 172, palette);
  face.Get<Box>()->borderWidth = 8;
  return face;
}

Object& ConfirmFace(SceneBuilder& scene) {
  return ActionFace(scene, "ConfirmButton", "check", kConfirmPlace, theme::kGo);
}

void ReadAloud(Object& object, Text& text, const Palette& palette) {
  object.Add<Collider>();
  object.Add<CallNameQuestionString>().content = text;
  // A low object, such as the prompt, has no corner to speak of: the badge goes inside its end.
  const bool low = object.size.y <= theme::kTitleSize.y && object.size.x > 2 * object.size.y;
  // In a low object of 1000 by 100 the badge is centered 50 from the top and from the right end,
  // so it stands at mid-height. Elsewhere its center is 18 in from the corner.
  const Vec2 inset = low ? Vec2{object.size.y, object.size.y} / 2 : Vec2{18, 18};
  // Makes room for the badge by the object's height. A second call with the same text would narrow
  // it again.
  if (low) text.Owner().size.x -= object.size.y;
  SpeakerKey(object, object.LocalRect().Max() - inset, 76, palette);
}

Object& SpeakerKey(Object& parent, Vec2 at, float size, const Palette& palette) {
  Object& key = RoundKey(parent, "Speaker", "speaker", at, size, palette);
  key.Add<ShownWhile>(VoiceIsOn);
  return key;
}

}  // namespace tarovin::kit
