#include <algorithm>
#include <limits>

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

/// Shows on its own, narrow text what `source` shows: each sentence from a line of its own, broken
/// into as few lines of even width as fit, so that no word is left alone on a line; a number or a
/// sign such as "+" or "3?" stays with the word before it.
class Echo : public Component {
 public:
  Ref<Text> source;

 protected:
  void OnLateUpdate() override {
    if (source->text == echoed_) return;
    echoed_ = source->text;
    Text& shown = *Owner().Get<Text>();
    std::string lines;
    for (const auto& sentence : Sentences(echoed_)) {
      if (!lines.empty()) lines += '\n';
      lines += Balanced(shown, sentence);
    }
    shown.text = lines;
  }

 private:
  static bool EndsSentence(const std::string& word) {
    return !word.empty() && std::string_view("?!.").find(word.back()) != std::string_view::npos;
  }
  // Bytes of accented letters are above 127.
  static bool HasLetters(const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](char c) {
      return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) > 127;
    });
  }

  /// The sentences of `text`, each as the pieces that a line may break between.
  static std::vector<std::vector<std::string>> Sentences(const std::string& text) {
    std::vector<std::vector<std::string>> sentences(1);
    for (const std::string& word : Split(text, ' ')) {
      if (word.empty()) continue;
      auto& pieces = sentences.back();
      if (!pieces.empty() && !HasLetters(word)) {
        pieces.back() += " " + word;
      } else {
        pieces.push_back(word);
      }
      if (EndsSentence(word)) sentences.emplace_back();
    }
    if (sentences.back().empty()) sentences.pop_back();
    return sentences;
  }

  /// `pieces` on the fewest lines that fit the width of `text`, with the widest line as narrow as
  /// it can be.
  static std::string Balanced(const Text& text, const std::vector<std::string>& pieces) {
    const auto count = pieces.size();
    const auto widthOf = [&](std::size_t from, std::size_t to) {
      std::string line = pieces[from];
      for (std::size_t i = from + 1; i < to; ++i) line += " " + pieces[i];
      return Platform().painter.TextWidth(text.font, line) * text.fontSize;
    };
    // widest[n][i]: the narrowest widest line of the first i pieces on n lines; cut[n][i] where the
    // last of those lines starts.
    constexpr float kNever = std::numeric_limits<float>::infinity();
    std::vector<std::vector<float>> widest(count + 1, std::vector<float>(count + 1, kNever));
    std::vector<std::vector<std::size_t>> cut(count + 1, std::vector<std::size_t>(count + 1, 0));
    widest[0][0] = 0;
    std::size_t lines = count;
    for (std::size_t n = 1; n <= count; ++n) {
      for (std::size_t i = n; i <= count; ++i) {
        for (std::size_t j = n - 1; j < i; ++j) {
          const float width = std::max(widest[n - 1][j], widthOf(j, i));
          if (width < widest[n][i]) {
            widest[n][i] = width;
            cut[n][i] = j;
          }
        }
      }
      if (widest[n][count] <= text.Owner().size.x) {
        lines = n;
        break;
      }
    }
    std::string shown;
    for (std::size_t n = lines, end = count; n > 0; end = cut[n][end], --n) {
      std::string line = pieces[cut[n][end]];
      for (std::size_t i = cut[n][end] + 1; i < end; ++i) line += " " + pieces[i];
      shown = n == lines ? line : line + "\n" + shown;
    }
    return shown;
  }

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
