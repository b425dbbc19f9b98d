/*
 * Tests many small, mostly independent helpers: sorting, pickups, movement, text shadows, sizing,
 * cloning, measuring and the menu bridge. Most tests create a few objects, call the helper
 * directly and compare exact values, and some need simulated time to pass. Where a helper acts
 * when a component starts or is enabled, the scene is built through Show first. A few share global
 * state, such as the event hub and the updating flag, so the order of calls inside a test matters.
 */
#include <gmock/gmock.h>

#include "core/event_list.h"
#include "core/text_cells.h"
#include "support/scene_test.h"
#include "toolkit/helpers/audio_manager.h"
#include "toolkit/helpers/collider_pause.h"
#include "toolkit/helpers/developer_aids.h"
#include "toolkit/helpers/layout.h"
#include "toolkit/helpers/scene_pieces.h"
#include "toolkit/helpers/spare_roles.h"
#include "toolkit/helpers/ui_setup.h"
#include "toolkit/screen/screen_sizing.h"
#include "toolkit/screen/viewport_rect.h"
#include "toolkit/text/text_effects.h"
#include "toolkit/text/word_wrap.h"
#include "widgets/unit_color.h"

namespace tarovin {
namespace {

using namespace Velko_GM;
using testing::ElementsAre;
using SmallPieces = SceneTest;

/// Two units wide and one high.
const Sprite kWide{"wide", "Ui/star", {200, 100}};

TEST_F(SmallPieces, EachSortsItsRendererOrThoseBelowIt) {
  Show([](SceneBuilder& scene) {
    Object& card = scene.Add("Card");
    card.Add<Image>().sortingOrder = 3;
    card.Add("Hidden").Add<Image>().Owner().SetActive(false);
    card.Child(0).Add("Deep").Add<Image>();
    // Called before "Follower" exists, so only the card and the two objects below it are moved to
    // "Front"; the follower has to take layer and order from its parent by itself.
    ChangeSortingLayer(card, "Front");
    card.Add("Follower").Add<Text>().Owner().Add<SameLayerAndOrder>();
    scene.Add("Top").Add<Text>().Owner().Add<SetSortingLayer>();
    Text& label = scene.Add("Label").Add<Text>();
    label.sortingLayer = "Front";
    label.Owner().Add<text3dGUI>();
  });
  Object& card = *Find("Card");
  // Both loops begin below the card: the card keeps order 3 and has no sprite, while the hidden
  // child and its own child are changed too.
  loopSortingOrder(card, 5);
  loopSpriteRenderer(card, kWide);

  std::vector<std::string> sorted;
  // Passing true includes the renderers of inactive objects, without which "Hidden" and "Deep"
  // would be missing from the list.
  for (const auto& seen : card.Parent()->GetAll<Renderer>(true)) {
    sorted.push_back(
        fmt::format("{} {} {}", seen->Owner().name, seen->sortingLayer, seen->sortingOrder));
  }
  EXPECT_THAT(sorted, ElementsAre("Card Front 3", "Hidden Front 5", "Deep Front 5",
                                  "Follower Front 3", "Top Default 9999", "Label Default 7"));
  EXPECT_FALSE(card.Get<Image>()->sprite);
  EXPECT_EQ(card.Child(0).Child(0).Get<Image>()->sprite, kWide);
}

TEST_F(SmallPieces, ACoinIsTaggedPickedUpAndPressableAgainWhenItReturns) {
  Show([](SceneBuilder& scene) {
    Object& coin = scene.Add("Coin", {216, 0});
    coin.Add<SelfTag>().tag = "Treasure";
    coin.Add<AtivarBotoesEnable>().botoes = {coin.Add<Collider>()};
    coin.Add<ControllerCoin>().animationPrefab = {"Sparkle", [](Object&) {}};
    coin.Add<Image>(kWide);
    coin.Add<WhiteUnitColorUI>();
    coin.Add<Velko_AudioManager>().meusAudios = {{"ding", LoadClip("Effects/right")}};
  });
  // The tag is findable although SelfTag is already gone: it hands over its tag and then removes
  // itself.
  Object& coin = *FindWithTag("Treasure");
  EXPECT_FALSE(coin.Get<SelfTag>());
  EXPECT_EQ(coin.Get<Image>()->flatColor, kWhite);
  EXPECT_EQ(coin.Get<Velko_AudioManager>()->GetAudioClip("ding").path, "Effects/right");
  EXPECT_FALSE(coin.Get<Velko_AudioManager>()->GetAudioClip("dong"));

  // Switched off by hand so that its state after the coin's return shows that enabling the object
  // turned it on again.
  coin.Get<Collider>()->SetEnabled(false);
  coin.Get<ControllerCoin>()->Off();
  EXPECT_FALSE(coin.IsActive());
  // The effect appears where the coin was: 216 reference pixels are 2 world units, 108 to the
  // unit.
  EXPECT_FLOAT_EQ(Find("Sparkle(Clone)")->WorldPosition().x, 2);
  coin.SetActive(true);
  EXPECT_TRUE(coin.Get<Collider>()->IsEnabled());
}

TEST_F(SmallPieces, AnObjectTravelsAndIsThenRemoved) {
  Component& runner = NewObject("Runner").Add<Component>();
  const Ref<Object> ball = NewObject("Ball");
  // The last argument is a speed. The way to (3, 4) is 5 units long, so it takes one second, and
  // half of it is done after 0.5.
  const Ref<Strand> journey = runner.Launch(_moveObject(ball, Vec2{3, 4}, 5));
  app->Wait(0.5);
  EXPECT_NEAR(ball->position.Length(), 2.5, 0.2);
  app->Wait(0.6);
  EXPECT_EQ(ball->position, (Vec2{3, 4}));
  // A Ref to a strand turns empty once the strand has ended, so this also shows that the journey
  // finished.
  EXPECT_FALSE(journey);

  const Ref<Strand> removal = runner.Launch(_destroyMe(ball));
  app->Step();
  // The ball is gone after a single step although the strand that removed it is still running.
  EXPECT_TRUE(!ball && removal);
}

TEST_F(SmallPieces, ATextHasOneShadowThatIsKeptUpToDate) {
  Object& button = _instantiateWithComponent<Box>("Button");
  Text& label = *_instantiateWithComponent<Text>("Text", button).Get<Text>();
  // Bears the name but has no Image component, which shows that the check goes by component and
  // not by name.
  button.Add("Image");
  EXPECT_TRUE(_myChildHasText(button) && !_myChildHasImage(button));
  EXPECT_FALSE(_shadowText(_addComponent<Text>(NewObject("No rectangle")), kGray));

  const Ref<Object> shadow = _shadowText(_setText(label, "sol", {.fontSize = 64}), kGray);
  label.text = "lua";
  // A second call finds the existing shadow and copies the new text into it instead of adding
  // another. The shadow keeps its first color, so it stays gray although white is passed.
  EXPECT_EQ(_shadowText(label, kWhite), shadow);
  const Text& copy = *shadow->Get<Text>();
  EXPECT_EQ(std::tuple(copy.text, copy.fontSize, copy.color), std::tuple("lua", 64, kGray));
  EXPECT_EQ(shadow->position, (Vec2{-1.5f, -1.5f}));

  TextDefault(label);
  EXPECT_EQ(std::pair(label.text, label.fontSize), std::pair(std::string(), 30.0f));

  ColorWithText cell;
  cell.m_text = label;
  cell.SetString("céu");
  cell.SetColor(kGray);
  EXPECT_TRUE(label.text == "céu" && label.color == kBlack) << "a cell only stores its color";
}

TEST_F(SmallPieces, PicturesKeepTheirProportionsOnTheWayToACanvas) {
  Object& holder = NewObject("Holder");
  Object& picture = holder.Add("Picture", {3, 1});
  picture.scale = {0.5f, 0.5f};
  Image& image = picture.Add<Image>(kWide);

  Object& other = NewObject("Other");
  other.Add<Image>(Sprite{"tall", "Ui/star", {100, 400}});
  EXPECT_EQ(Metodos::padronizarScale(picture, other), (Vec2{0.25f, 0.125f}));
  EXPECT_EQ(other.position, picture.position);

  sprite2canvas(holder);
  // The scale is folded into the size, 200 x 0.5 by 100 x 0.5, and then reset to 1, so the picture
  // looks the same size on the canvas.
  EXPECT_EQ(picture.size, (Vec2{100, 50}));
  EXPECT_TRUE(picture.layer == "UI" && picture.scale == (Vec2{1, 1}) && picture.position == Vec2{});
  // The factor is the smaller of 300 / 100 and 300 / 50, which is 3: the width reaches its limit
  // and the height stops at 150.
  resizeMeByLimits(image, {300, 300});
  EXPECT_EQ(picture.size, (Vec2{300, 150}));

  picture.pivot = {};
  picture.scale = {2, 2};
  // The map chooses what is overwritten by the defaults: false leaves the pivot at zero, true
  // resets the scale to 1.
  _setRectTransform(picture, RectTransformDefault(), {{"pivot", false}, {"localScale", true}});
  EXPECT_TRUE(picture.pivot == Vec2{} && picture.scale == (Vec2{1, 1}));
}

TEST_F(SmallPieces, ClonesTakeWhatTheyAreNotGivenFromTheirSource) {
  using Factory = APIViewportRect;
  Object& source = Factory::setGameObj_New("Sun", "Sky", "", kWide, kGray, 4);
  source.position = {1, 2};
  source.scale = {3, 3};
  source.rotation = 30;

  const Object& clone = *Factory::setGameObj_Clone(source);
  EXPECT_THAT(clone.name, testing::MatchesRegex("Sun_[0-9]+"));
  EXPECT_EQ(Factory::getLayerId(clone), Factory::getLayerId(source));
  EXPECT_NE(Factory::getLayerId(clone), 0);
  // Sending the same point through both transforms compares position, rotation and scale in one
  // go.
  EXPECT_NEAR((clone.ToWorld() * Vec2{1, 1} - source.ToWorld() * Vec2{1, 1}).Length(), 0, 1e-4);
  EXPECT_EQ(clone.Get<Image>()->sortingOrder, 4);
  // Color is not inherited: the source is gray, and a clone made without a color is white.
  EXPECT_EQ(clone.Get<Image>()->color, kWhite);
  // An empty name means the source's own name without a number, whereas leaving the argument out
  // gives a numbered one.
  const Object& named = *Factory::setGameObj_Clone(source, "", "Sea", 9);
  EXPECT_EQ(std::tuple(named.name, named.layer, named.Get<Image>()->sortingOrder),
            std::tuple("Sun", "Sea", 9));

  Camera& camera = Factory::setCam_New("", "Sky");
  camera.orthographicSize = 2;
  camera.viewport = {0, 0, 0.5f, 0.5f};
  const Camera& second = *Factory::setCam_Clone(camera, "");
  EXPECT_EQ(second.Owner().name, "NovaCameraSemNome");
  EXPECT_TRUE(second.Shows("Sky") && !second.Shows("Default"));
  EXPECT_EQ(second.ViewportToWorld({1, 1}), camera.ViewportToWorld({1, 1}));

  // Upright again, so that the plain sizes count. The camera sees 2 x 2 = 4 units of height; the
  // source is 1 x 3 = 3 high and fits, and with a scale of 5 it does not. Its width of 6 stays
  // below the camera's 7.1.
  source.rotation = 0;
  EXPECT_TRUE(Factory::boolSizeObjMenorCam(camera, source, 0.01f, 'y'));
  source.scale.y = 5;
  EXPECT_TRUE(Factory::boolSizeObjMaiorCam(camera, source, 0.01f, 'y'));
  EXPECT_FALSE(Factory::boolSizeObjMaiorCam(camera, source, 0.01f, 'x'));

  // A null source yields a null result and a line in the log, not a crash.
  EXPECT_FALSE(Factory::setGameObj_Clone(nullptr) || Factory::setCam_Clone(nullptr));
  EXPECT_TRUE(Logged("GameObject Referencia NULO!") && Logged("Camera Referancia NULA!"));
}

TEST_F(SmallPieces, MeasuresComeFromTheScreenAndTheText) {
  Restart({.size = {1000, 500}});
  Show([](SceneBuilder& scene) {
    scene.Add("Stretched").Add<GUIAspectRatioScale>();
    Object& line = scene.Add("Line", {300, 100});
    line.Add<Text>("uma linha comprida");
    line.Add<TextMeshController>().m_maxWidth = 0.1f;
  });
  EXPECT_EQ(Find("Stretched")->scale, (Vec2{0.1f, 0.2f}));
  Camera::Main()->Owner().position = {1, 1};
  // At 2:1 the view is 20 by 10 units; around (1, 1) it runs from (1 - 10, 1 - 5) to (1 + 10, 1 +
  // 5).
  EXPECT_EQ(CameraExtensions::BoundsMin(*Camera::Main()), (Vec2{-9, -4}));
  EXPECT_EQ(CameraExtensions::BoundsMax(*Camera::Main()), (Vec2{11, 6}));

  Text& text = *Find<Text>("Line");
  EXPECT_EQ(text.text, "uma linha comprida") << "it wraps only when it is told to";
  for (const Align align : {Align::Left, Align::Center, Align::Right}) {
    text.align = align;
    const Vec2 corner{text.WorldBounds().x, text.WorldBounds().Max().y};
    // The starting position is the upper left corner of the text's bounds, whichever way the text
    // is aligned.
    EXPECT_NEAR((Find<TextMeshController>("Line")->GetInitPosition() - corner).Length(), 0, 1e-3);
  }
}

TEST_F(SmallPieces, TheMetersReportTheStateAndASmoothedRate) {
  const auto& meter = NewObject("Meter").Add<FPS>();
  meter.Owner().Add<GameStatusVerifier>();
  Director().PauseGame();
  app->Wait(2);
  // The meter keeps measuring while the game is paused.
  EXPECT_NEAR(meter.fps, 60, 0.1);
  EXPECT_EQ(app->platform.log.back().text, "Pause");

  app->frameSeconds = 1.0 / 30;
  app->Step();
  // A new frame counts for a tenth: 16.67 + 0.1 x (33.33 - 16.67) = 18.33 ms, which is 1.1 times
  // the old value.
  EXPECT_NEAR(meter.ms, 1.1 * 1000 / 60, 0.1);
}

/// Announces on the hub whether it is switched off.
struct AnnouncingBar : Component, IBarraMenu {
  void LigaSair() override {}
  void DesligaSair() override {}
  void EnableMenu() override { Events().unpaused.Raise(); }
  void DisableMenu() override { Events().paused.Raise(); }
};

TEST_F(SmallPieces, TheMenuBridgeReachesABarOnlyIfTheSceneBringsOne) {
  Component& board = NewObject("Board").Add<Component>();
  Events().paused.Add(board, [] { Metodos::setUpdate(false); });
  Events().unpaused.Add(board, [] { Metodos::setUpdate(); });
  Object& canvas = NewObject("MenuCanvas");
  // No bar is on the canvas yet, so the call does nothing and the flag stays on. The same call
  // takes effect once the bar is added.
  ControllerMenu::DisableMenu();
  EXPECT_TRUE(Metodos::getUpdating());

  canvas.Add<AnnouncingBar>();
  ControllerMenu::DisableMenu();
  EXPECT_FALSE(Metodos::getUpdating());
  ControllerMenu::EnableMenu();
  EXPECT_TRUE(Metodos::getUpdating());
}

}  // namespace
}  // namespace tarovin
