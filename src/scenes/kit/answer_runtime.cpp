#include "scenes/kit/answer_runtime.h"

#include "core/event_list.h"
#include "framework/activity/feedback.h"
#include "framework/activity/runtime.h"
#include "scenes/kit/controls.h"

namespace tarovin::kit {
namespace {

/// Beside a `FeedbackManager`: listens in on the first hook of each verdict, and neither waits nor
/// starts play. The empty routine that it gives leaves the manager's hook in charge, whichever of
/// the two was added first.
class VerdictEcho : public Component {
 protected:
  void OnCreate() override {
    Events()._updateCorrectInitial.Add(*this, [this] {
      Launch(Owner().Get<IFeedBack>()->feebBackCorrect(0, nullptr));
      return Routine();
    });
    Events()._updateErrorInitial.Add(*this, [this] {
      Owner().Get<FeedbackManager>()->ShowWrong();
      return Routine();
    });
  }
};

/// Waits just below the screen, and rises by its own height.
void AddBanner(SceneBuilder& scene, const std::string& name, const std::string& textKey,
               const std::string& icon, const Palette& palette) {
  constexpr Vec2 kSize{1400, 130};
  constexpr float kRadius = 60;
  Object& banner = scene.Add(name, {0, -540 - kSize.y / 2}, kSize);
  banner.depth = theme::kFeedbackDepth + 1;

  // Its lower corners never come into view.
  Box& face = banner.Add("Face", {0, -kRadius / 2}, kSize + Vec2{0, kRadius})
                  .Add<Box>(palette.deep, kRadius);
  face.borderWidth = 8;
  face.border = kWhite;
  Localized(banner, textKey, {0, -4}, {960, 104}, {.size = 72, .color = kWhite});
  for (const float side : {-1.0f, 1.0f}) Icon(banner, icon, {side * 560, -4}, 80);
}

}  // namespace

void AnswerRuntime(SceneBuilder& scene, const Frame& frame) {
  Object& runtime = scene.Add("Runtime");
  runtime.Add<NeltoActivityConfiguration>();
  runtime.Add<NeltoChecksConfiguration>();
  frame.feedback.Add<VerdictEcho>();
  AddBanner(scene, "feedback_correct", "BannerRight", "check", theme::kGo);
  AddBanner(scene, "feedback_wrong", "BannerWrong", "retry", theme::AreaPalette(2));
}

}  // namespace tarovin::kit
