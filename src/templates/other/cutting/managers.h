#pragma once

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/text.h"
#include "framework/activity/judge.h"
#include "framework/audio/speech.h"

// What deals and judges in the cutting game. All of it sits on the main camera's object.
namespace tarovin {

/// Scores cuts and reads them aloud. One made while the game is paused, or before the speech is
/// ready, does not count.
class NinjaJudge : public Judge, public IFillContent, public IContentVerifier {
 public:
  /// The blade, whose child 0 is its idle look and child 1 its cutting one.
  Ref<Object> player;

  /// Puts the labels above their objects and the blade to rest.
  void FillContent() override;

 protected:
  void OnStart() override { FillContent(); }

  bool TakeCut() { return tts_ && TakeLock(); }
  void ScoreCut(bool right, const std::string& text);

 private:
  DelayedTTS tts_;
};

/// Asks a question and writes its answers on the five pooled objects, a right one among them.
class NinjaManager : public NinjaJudge {
 public:
  Ref<Text> question;

  void FillContent() override;
  void VerifyContent(bool correct, const std::string& text) override;
  /// It needs both: these two throw a `Fault`.
  void VerifyContent(bool correct) override;
  void VerifyContent(const std::string& text) override;
};

/// What follows the answer in the name of a template of the list mode.
inline constexpr const char* kTemplateSuffix = "mission";

/// The targets that the current mission's question lists between slashes.
std::vector<std::string> CuttingTargets();

/// Has each target cut once: its icon then dims, and its objects fly no more.
class NinjaManagerList : public NinjaJudge {
 public:
  void VerifyContent(const std::string& text) override;
  void VerifyContent(bool /*correct*/) override {}
  void VerifyContent(bool /*correct*/, const std::string& /*text*/) override {}
};

/// Shows the targets' pictures along the border, each as large as `transformRef`.
class FillBoarderFruits : public Component {
 public:
  std::vector<Sprite> spriteFruits;
  std::vector<Ref<Image>> objFruits;
  Ref<Object> transformRef;

  const std::vector<Ref<Image>>& GetObjFruits() const { return objFruits; }

 protected:
  void OnCreate() override;
};

}  // namespace tarovin
