#pragma once

#include "engine/physics.h"
#include "scenes/catalogue.h"
#include "scenes/kit/tiles.h"

namespace tarovin::kit {

/// Where a template may put its board: clear of the prompt and the hits bar above, the caption
/// below, the mascot on the left and the action buttons on the right.
inline constexpr Rect kBoard = Rect::Around({0, -48}, {1400, 744});
/// The places of the button that hands an answer in, and of one more above it.
inline constexpr Vec2 kConfirmPlace{828, -400};
inline constexpr Vec2 kSecondActionPlace{828, -205};

struct Frame {
  const Palette& palette;
  /// An empty object that covers `kBoard`.
  Object& board;
  /// Plays `IFeedBack`: what a `Judge` needs.
  Object& feedback;
  /// Shows the activity's "prompt" text, unless the template writes its questions there.
  Text& prompt;
  /// Plays `INextMission`, and `IFinalization` unless the template brings its own.
  Object& nextMission;
};

/// What every activity has around its board: the area's backdrop, the prompt, the voice button
/// with its caption, "HitsCounter", the mascot on "Feedback", the spoken praise on "FeedBackVoice",
/// "NextMission" and the clock.
///
/// A template with a finalization of its own asks for none, and adds its own where its partners
/// look for it: bingo on `nextMission`, the memory game on "MemoryGameManager".
Frame ActivityFrame(SceneBuilder& scene, const ActivityEntry& activity, bool finalization = true);

/// Covers the board with the picture in `folder` that the option "setting" names, or else a tray.
Object& Setting(const Frame& frame, const std::string& folder, const Options& options);

/// A big round button on the stage that has no press handler yet: give it a collider or a `Button`.
/// `ConfirmFace` is the green tick at `kConfirmPlace`, called "ConfirmButton".
Object& ActionFace(SceneBuilder& scene, const std::string& name, const std::string& icon, Vec2 at,
                   const Palette& palette);
Object& ConfirmFace(SceneBuilder& scene);

/// Makes `object` read `text` aloud when it is pressed, and shows a small speaker on its corner, or
/// inside the end of a long and low one such as the prompt.
void ReadAloud(Object& object, Text& text, const Palette& palette);
/// The key with a speaker that `ReadAloud` shows, seen while speech is on.
Object& SpeakerKey(Object& parent, Vec2 at, float size, const Palette& palette);

}  // namespace tarovin::kit
