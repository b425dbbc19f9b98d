#include <algorithm>

#include "engine/camera.h"
#include "engine/effects.h"
#include "engine/services.h"
#include "framework/activity/mission.h"
#include "scenes/activities/families.h"
#include "scenes/kit/movable_tiles.h"
#include "templates/other/cutting/blades.h"
#include "templates/other/cutting/managers.h"
#include "templates/other/cutting/object_pool.h"
#include "templates/other/cutting/spawners.h"
#include "widgets/text_mesh.h"

// What flies is measured in world units.
namespace tarovin {
namespace {

/// Over the backdrop and under everything else, so that nothing flies in front of the question.
constexpr int kFlightDepth = -1;
/// Where the board ends and the hits bar begins, and the band under it in which flyers fade:
/// narrow, so that a slow flyer is soon gone and no pale ghost of an answer hangs under the bar.
constexpr float kCeiling = kit::kBoard.Max().y / kReferencePixelsPerUnit;
constexpr float kFadingBand = 0.45f;
/// From where things fly, clear of the mascot on the left and the list of targets on the right.
constexpr float kWidestFlight = 4.1f;

/// Shows a flyer as it comes into view, and fades it out as it nears the hits bar and the prompt,
/// so that nothing flies behind them: what falls from the top appears under them. What is not
/// shown cannot be cut.
class StaysOnTheBoard : public Component {
 protected:
  void OnEnable() override { shownAt_ = Clock().now; }
  void OnLateUpdate() override {
    constexpr double kFadingIn = 0.4;
    Object& flyer = Owner();
    const float top = flyer.ToWorld().Bounds(flyer.LocalRect()).Max().y;
    const auto age = static_cast<float>((Clock().now - shownAt_) / kFadingIn);
    flyer.opacity = std::clamp(std::min(age, (kCeiling - top) / kFadingBand), 0.0f, 1.0f);
    flyer.Get<Collider>()->SetEnabled(flyer.opacity > 0);
  }

 private:
  double shownAt_ = 0;
};

/// Shows on its own, narrow text what `source` shows, each sentence from a line of its own.
class Echo : public Component {
 public:
  Ref<Text> source;

 protected:
  void OnLateUpdate() override {
    if (source->text == echoed_) return;
    echoed_ = source->text;
    std::vector<std::string> sentences(1);
    for (const std::string& word : Split(echoed_, ' ')) {
      if (word.empty()) continue;
      std::string& sentence = sentences.back();
      sentence += sentence.empty() ? word : " " + word;
      if (std::string_view("?!.").find(word.back()) != std::string_view::npos) {
        sentences.emplace_back();
      }
    }
    if (sentences.size() > 1 && sentences.back().empty()) sentences.pop_back();
    Owner().Get<Text>()->text = Join(sentences, "\n");
  }

 private:
  std::string echoed_;
};

constexpr const char* kSplashPicture = "Shapes/splash";
enum SortingOrder { kSplashOrder, kObjectOrder };

void BuildSplash(Object& splash) {
  splash.depth = kFlightDepth;
  splash.opacity = 0.55f;
  Image& stain = kit::Picture(splash, kSplashPicture, {}, {2.8f, 2.8f});
  stain.sortingOrder = kSplashOrder;
  Particles& drops = splash.Add<Particles>();
  drops.shape = Particles::Shape::Drop;
  drops.count = 10;
  drops.size = 0.3f;
  drops.speed = 5;
  drops.gravity = 0;
  drops.lifetime = 0.5f;
  drops.playOnEnable = true;

  const Ref<SplashBehaviour> behavior = splash.Add<SplashBehaviour>();
  splash.Add<Animator>().OnShow(
      Animation().Then(0.7f).Fade(splash, 0, 0.6f).Then().Call([behavior] {
        behavior->DestroySplash();
      }));
}

/// The half of `sprite` that lies on the side of the origin where `pivotX` puts it.
Prefab Half(const Sprite& sprite, float size, float pivotX) {
  return {"Half", [=](Object& piece) {
            piece.depth = kFlightDepth;
            Object& window = piece.Add("Window", {}, {size, 2 * size});
            window.pivot.x = pivotX;
            window.clips = true;
            window.Add("Picture", {}, {size, size}).Add<Image>(sprite).sortingOrder = kObjectOrder;
            window.Add<HalfWindow>();
            piece.Add<RigidBody>().gravityScale = 0.7f;
            piece.Add<NinjaObjectEngine>().rotation = 0;
          }};
}

NinjaObjectEngine& BuildFlyer(Object& object, const Sprite& sprite, float size) {
  object.size = {size, size};
  object.depth = kFlightDepth;
  object.Add<Image>(sprite).sortingOrder = kObjectOrder;
  object.Add<RigidBody>();
  object.Add<Velko_AddMeInObject>();
  Collider& collider = object.Add<Collider>();
  collider.shape = Collider::Shape::Circle;
  collider.takesPresses = false;
  // It starts on the screen's edge, where it would pop into view.
  object.Add<StaysOnTheBoard>();

  auto& engine = object.Add<NinjaObjectEngine>();
  engine.topPiece = Half(sprite, size, 1);
  engine.bottomPiece = Half(sprite, size, 0);
  engine.splash = {"Splash", BuildSplash};
  engine.force = 110;
  return engine;
}

void AddLabel(Object& flyer) {
  Object& plate = flyer.Add("Plate");
  plate.scale /= kReferencePixelsPerUnit;
  kit::Label(plate, "Label", {}, {196, 140}, {.size = 112, .font = Font::Reading})
      .Owner()
      .Add<TextMeshBehaviour>();
}

template <class Blade>
Object& AddBlade(SceneBuilder& scene) {
  LoadSprite(kSplashPicture);  // fetched now, behind the mask, and not at the first cut

  // The whole screen below the bar: a swipe may start far from what it is aimed at.
  scene.Add("ColisorNinja", {0, -80}, kReferenceSize - Vec2{0, 160}).Add<Collider>();

  Object& blade = scene.AddToWorld("Blade");
  blade.size = {0.2f, 0.2f};
  Collider& edge = blade.Add<Collider>();
  edge.isTrigger = edge.swept = true;
  edge.takesPresses = false;

  Trail& idle = blade.Add("Idle").Add<Trail>();
  idle.width = 0.08f;
  idle.color = kWhite.WithAlpha(0.6f);
  Object& cutting = blade.Add("Cutting");
  Trail& glow = cutting.Add<Trail>();
  glow.width = 0.36f;
  glow.color = theme::kBrand.main;
  Trail& core = cutting.Add<Trail>();
  core.width = 0.2f;
  core.sortingLayer = "Foreground";

  blade.Add<Blade>();
  return blade;
}

/// The options say from where things fly, how fast and how often.
template <class Spawner>
Spawner& AddSpawner(SceneBuilder& scene, const Options& options) {
  constexpr float kForcePerSpeed = 50;
  using Side = NinjaSpawner::InstancePosition;

  scene.AddToWorld("Pool").Add<LOManager>();
  Spawner& spawner = scene.AddToWorld("Spawner").Add<Spawner>();
  const float speed = options.Float("speed", 1.6f);
  spawner.insPos = options.String("from") == "top" ? Side::Top : Side::Bottom;
  spawner.dropVelocity = -speed;
  spawner.throwForce = speed * kForcePerSpeed;
  spawner.sideForce = spawner.throwForce / 6;
  spawner.missionTime = options.Float("interval", 1.5f);
  spawner.xMin = -kWidestFlight;
  spawner.xMax = kWidestFlight;
  return spawner;
}

template <class Manager, class Blade>
Manager& AddManager(SceneBuilder& scene, const kit::Frame& frame) {
  Manager& manager = Camera::Main()->Owner().Add<Manager>();
  manager.feedback = frame.feedback;
  manager.player = AddBlade<Blade>(scene);
  return manager;
}

/// The question once more, on a board beside the flight, where the eye that follows the flyers
/// finds it: between the hits bar and the mascot's verdict, clear of both.
void AddQuestionBoard(SceneBuilder& scene, const kit::Frame& frame) {
  Object& board =
      kit::Panel(scene.Stage(), "QuestionBoard", {-752, 152}, {384, 296}, frame.palette);
  Text& question = kit::Label(board, "Question", {}, board.size - Vec2{36, 36},
                              {.size = 48, .font = Font::Reading});
  question.lineSpacing = 0.95f;
  question.balanced = true;
  question.Owner().Add<Echo>().source = frame.prompt;
}

/// A question, and answers that fly by as labels on copies of one picture.
void BuildAnswers(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  kit::ReadAloud(*frame.prompt.Owner().Parent(), frame.prompt, frame.palette);
  AddQuestionBoard(scene, frame);

  AddSpawner<NinjaEngine>(scene, activity.options).prefabMission = {
      "Answer", [sprite = activity.options.Picture()](Object& flyer) {
        BuildFlyer(flyer, sprite, 2.5f);
        AddLabel(flyer);
      }};
  AddManager<NinjaManager, NinjaCutEngine>(scene, frame).question = frame.prompt;
}

/// The pictures of the targets. Throws a `Fault` unless cutting them all is what ends the round.
std::vector<Sprite> TargetPictures(const std::vector<SpriteWithString>& answers) {
  std::vector<Sprite> pictures;
  for (const std::string& target : CuttingTargets()) {
    const auto answer = std::find_if(answers.begin(), answers.end(),
                                     [&](const auto& one) { return one.GetString() == target; });
    if (answer == answers.end()) throw Fault("the target \"{}\" is no answer", target);
    pictures.push_back(answer->GetSprite());
  }
  const int hits = Velko_Mission::instance()->round->GetMissoes();
  if (Count(pictures) < hits) {
    throw Fault("{} targets are too few for {} hits", pictures.size(), hits);
  }
  return pictures;
}

/// A list down the right border, on which each target is ticked off.
void AddTargetList(SceneBuilder& scene, std::vector<Sprite> pictures, const kit::Palette& palette) {
  constexpr float kGap = 12;
  const auto count = static_cast<float>(pictures.size());
  const float side = std::min(kit::kBoard.height / count - kGap, 160.0f);
  Object& list =
      kit::Panel(scene.Stage(), "Targets", {kit::kConfirmPlace.x, kit::kBoard.Center().y},
                 {side + 48, (side + kGap) * count + 36}, palette);

  auto& border = Camera::Main()->Owner().Add<FillBoarderFruits>();
  for (const auto& tile : kit::TileGrid(list, "Target", Count(pictures), 1, {side, side}, palette,
                                        kit::Tile::Look::Slot, {0, kGap})) {
    const Ref<Image> icon = tile.AddPicture();
    border.objFruits.push_back(icon);
    border.transformRef = tile.AddReference();
    kit::MedalWhile(tile.object, Vec2{side, -side} * 0.27f, 84,
                    [icon] { return icon->color != kWhite; });
  }
  border.spriteFruits = std::move(pictures);
}

/// Pictures that fly by, of which those on a list are to be cut.
void BuildTargets(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  const auto answers = CurrentMission().IllustratedAnswers();
  const auto splashes = activity.options.Strings("splashes");

  auto& spawner = AddSpawner<NinjaEngineList>(scene, activity.options);
  spawner.addRotation = true;
  for (int i = 0; i < Count(answers); ++i) {
    const Color juice = i < Count(splashes) ? ColorExtension::stringToColor(splashes[i]) : kWhite;
    spawner.prefabMission.push_back({answers[i].GetString() + kTemplateSuffix,
                                     [sprite = answers[i].GetSprite(), juice](Object& flyer) {
                                       BuildFlyer(flyer, sprite, 2).color = juice;
                                     }});
  }
  AddTargetList(scene, TargetPictures(answers), frame.palette);
  AddManager<NinjaManagerList, NinjaCutEngineList>(scene, frame);
}

}  // namespace

void RegisterCuttingTemplates() {
  RegisterTemplate("cutting/answers", BuildAnswers);
  RegisterTemplate("cutting/targets", BuildTargets);
}

}  // namespace tarovin
