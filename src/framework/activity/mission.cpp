/*
 * Keeps the running activity's place in its missions and moves its two answer banners. `Initiate`
 * must finish first, since it fills `round` and `missions`; after that the hit count in the
 * activity attributes is the index of the current mission. The object publishes itself in
 * `OnCreate`, and the static helpers go through that reference. Banners are found or made by
 * `initFeedback` and then slid by `feedback`.
 */
#include "framework/activity/mission.h"

#include <algorithm>

#include "engine/scene.h"
#include "framework/activity/slide.h"

namespace tarovin {
namespace {

constexpr const char* kCorrectBanner = "feedback_correct";
constexpr const char* kWrongBanner = "feedback_wrong";
constexpr float kBannerSpeed = 400;

/// The scene's object of the template's name, or else a copy of it just below the screen.
Ref<Object> PlaceBanner(const Prefab& prefab) {
  // An object already in the scene is used where it stands; the placing below is for a fresh copy
  // alone.
  if (Ref<Object> standing = Find(prefab.name)) return standing;

  Object& banner = Instantiate(prefab, Velko_EstruturaNiveis::MyCanvasPanel());
  banner.position.y = -(Velko_EstruturaNiveis::MyCanvas()->size.y + banner.size.y) / 2;
  // The scale is folded into the size, because `_feedbackDistance` reads `size.y` alone: a height
  // of 100 at scale 2 becomes 200 at scale 1.
  banner.size = banner.size * std::exchange(banner.scale, {1, 1});
  banner.layer = "UI";
  return banner;
}

}  // namespace

Ref<Velko_Mission> Velko_Mission::instance() { return ClassState<Ref<Velko_Mission>>(); }

Ref<Object> Velko_Mission::myGameObject() { return instance() ? &instance()->Owner() : nullptr; }

Ref<Velko_EstruturaNiveis> Velko_Mission::getStructure() {
  return instance() ? myGameObject()->Get<Velko_EstruturaNiveis>() : nullptr;
}

void Velko_Mission::OnCreate() {
  ClassState<Ref<Velko_Mission>>() = *this;
  attributes_ = Require<IActivityAttributes>("ActivityAttributes");
}

Routine Velko_Mission::Initiate(int level) {
  // Levels are counted from 0 here, so level 1 asks for 0. The callback must have run when the
  // wait ends, as `round` is read straight after.
  co_await Owner().Get<Velko_EstruturaNiveis>()->GetNivel(
      level - 1, [this](Shared<Round> delivered) { round = std::move(delivered); });
  missions = round->getMyMissoes();
  // Stopping here keeps `getCurrentMission` from indexing an empty list.
  if (missions.empty()) throw Fault("an activity cannot need {} hits", round->GetMissoes());
}

Missao& Velko_Mission::getCurrentMission() const { return *At(missions, attributes_->GetHits()); }

bool Velko_Mission::_endOfRound() const {
  if (!round) throw Fault("no level has been loaded");
  return attributes_->GetHits() >= round->GetMissoes();
}

int Velko_Mission::_totalCorrects() const {
  const auto& answers = getCurrentMission().GetRespostas();
  return static_cast<int>(std::count_if(answers.begin(), answers.end(),
                                        [](const Respostas& answer) { return answer.correto; }));
}

bool Velko_Mission::haveFeedback() {
  return instance() && instance()->correctBanner_ && instance()->wrongBanner_;
}

void Velko_Mission::initFeedback() {
  // Once both banners are set, further calls change nothing, so a pair handed over earlier is
  // kept.
  if (correctBanner_ && wrongBanner_) return;
  // The templates count only as a pair; with just one of them set, both banners are looked up in
  // the scene.
  const bool haveTemplates = objCorrectMissionAnswer && objWrongMissionAnswer;
  correctBanner_ = haveTemplates ? PlaceBanner(objCorrectMissionAnswer) : Find(kCorrectBanner);
  wrongBanner_ = haveTemplates ? PlaceBanner(objWrongMissionAnswer) : Find(kWrongBanner);
}

// An incomplete pair falls back to the search. A complete one takes the standard names, under
// which the search looks for banners.
void Velko_Mission::initFeedback(Ref<Object> correct, Ref<Object> wrong) {
  if (!correct || !wrong) return initFeedback();
  correctBanner_ = correct;
  wrongBanner_ = wrong;
  correct->name = kCorrectBanner;
  wrong->name = kWrongBanner;
}

float Velko_Mission::_feedbackDistance(bool isCorrect) const {
  if (!correctBanner_ || !wrongBanner_) return 0;
  return (isCorrect ? correctBanner_ : wrongBanner_)->size.y;
}

// The second slide undoes the first, so the banner ends where it began, ready for the next answer.
// A distance of 200 at speed 400 takes half a second each way, about 2.1 seconds in all with the
// default wait.
Routine Velko_Mission::feedback(bool isCorrect, float distance, char axis, int waitForSeconds) {
  const Ref<Object> banner = isCorrect ? correctBanner_ : wrongBanner_;
  co_await Velko_GM::_moveObject(banner, distance, kBannerSpeed, axis);
  co_await Seconds(waitForSeconds);
  co_await Velko_GM::_moveObject(banner, -distance, kBannerSpeed, axis);
  co_await Seconds(0.1);
}

}  // namespace tarovin
