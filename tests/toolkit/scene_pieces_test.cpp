/*
 * Exercises the small helpers that place, size, time and decorate objects in a scene. One large
 * showcase puts many of them on screen together and checks layout and drawn results; the other
 * tests build a tiny scene for one helper and compare it with hand-computed numbers. Scenes are
 * described in a builder passed to Show, after which the test finds objects by name, advances time
 * through the app and reads their state. Positions inside a scene are mostly in reference pixels,
 * while cameras and world objects use world units, so expectations differ in scale between tests.
 */
#include "toolkit/helpers/scene_pieces.h"

#include "engine/controls.h"
#include "engine/display.h"
#include "support/scene_test.h"
#include "toolkit/fixtures.h"
#include "toolkit/glyphs/alpha_numeric.h"
#include "toolkit/helpers/audio_manager.h"
#include "toolkit/helpers/collider_pause.h"
#include "toolkit/helpers/developer_aids.h"
#include "toolkit/helpers/spare_events.h"
#include "toolkit/helpers/timers.h"
#include "toolkit/screen/hit_filter.h"
#include "toolkit/screen/screen_sizing.h"
#include "toolkit/screen/viewport_rect.h"
#include "toolkit/text/text_effects.h"
#include "toolkit/text/word_wrap.h"
#include "widgets/screen_fitting.h"
#include "widgets/text_mesh.h"
#include "widgets/unit_color.h"

namespace tarovin {
namespace {

using ScenePieces = SceneTest;

// Compares both axes with a tolerance of 0.01, exclusive, and works on whatever has x and y,
// including a size in pixels.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

template <class T>
T& AddText(Object& object, const std::string& shown, float size, Color color) {
  T& text = object.Add<T>();
  text.text = shown;
  text.fontSize = size;
  text.color = color;
  return text;
}

void BuildShowcase(SceneBuilder& scene) {
  // Without this the main camera could also draw the "Inset" layer, which is meant for the
  // window's own camera.
  Camera::Main()->cullingMask = {"Default"};
  auto& sky = scene.Add("Sky", {}, kReferenceSize).Add<Box>().Owner().Add<ChangeColorGradient>();
  sky.gradientTopColor = theme::AreaPalette(2).soft;
  sky.gradientBottomColor = theme::AreaPalette(5).soft;
  AddActivity(scene, 5);
  Object& library = AddGlyphLibrary(scene);
  library.Add<AlphaNumeric>();
  library.Add<AlphaNumeric_Velko>();

  auto& curved = AddText<CurvedText>(scene.Add("Curved", {0, 430}), "Letras em volta do Tubiz", 60,
                                     theme::kBrand.deep);
  curved.radius = 2.6f;
  kit::Mascot(scene.Stage(), 2, kit::Pose::Idle, {0, 190}, 360);
  kit::Mascot(scene.Stage(), 1, kit::Pose::Idle, {700, 80}, 280).Owner().Add<UnitColor>();

  Object& outlined = scene.Add("Outlined", {-620, 150});
  AddText<Text>(outlined, "Contorno", 100, theme::kAccent);
  outlined.Add<TextMeshBehaviour>();
  auto& outline = outlined.Add<TextOutline>();
  outline.pixelSize = 1.5f;
  outline.resolutionDependant = true;

  Object& wrapped = scene.Add("Wrapped", {-620, -30});
  AddText<Text>(wrapped, "as\nlinhas vêm\tapenas da largura", 48, theme::kInk);
  auto& wrap = wrapped.Add<TextMeshController>();
  wrap.m_maxWidth = 3.6f;
  // The small pieces test leaves this switch alone and finds its text unwrapped while playing, so
  // the wrapping checked below depends on clearing it.
  wrap.m_disableWhilePlaying = false;

  // A window, and far outside the main view what its camera will show.
  Object& window = scene.AddToWorld("Window");
  window.position = {6, -3};
  window.layer = "Inset";
  window.Add<Image>(LoadSprite("Backdrops/Oradio"));
  // Scales by the sprite's own width, so the window is 4.8 units wide whatever the picture's
  // resolution; the picture placed at "Seen" has the same width.
  window.scale *= 4.8f / window.Get<Image>()->LocalBounds().width;
  Object& seen = scene.AddToWorld("Seen");
  seen.position = {20, 0};
  seen.layer = "Inset";
  kit::Picture(seen, "Backdrops/Oradio", {}, {4.8f, 2.7f});
  kit::Mascot(seen, 3, kit::Pose::Happy, {}, 2.2f);
}

TEST_F(ScenePieces, Showcase) {
  Show(BuildShowcase);
  AlphaNumeric::instance()->setFrase("Ol{a1} mam{a4}e")->position = {-8, -2.4f};
  AlphaNumeric::instance()->setRacionalPonto(-1234.5f).position = {-5.6f, -3.7f};
  AlphaNumeric_Velko::instance()->setWord("Bola?").position = {0.5f, -3.7f};
  auto& icons = *Velko_IconesManager::instance();
  icons.initRequirements();
  icons._initMission();
  icons._initLife();
  icons._updateMission(false);
  icons._updateMission(false);
  icons._updateLife(false);
  FindFirst<IUnitColorShaders>()->SetColor(theme::kInk);
  FindFirst<IUnitColorShaders>()->SetColorUnit(true);
  Find<ChangeColorGradient>("Sky")->GradientTopColor(theme::AreaPalette(8).soft);
  Find<ChangeColorGradient>("Sky")->GradientBottomColor(theme::AreaPalette(3).soft);
  // Built only after Show, because it needs the finished window, and before the step, so that the
  // checked screen already includes the inset camera.
  const APIViewportRect inset(*Find("Window"), "", 0);
  app->Step();
  ExpectTidyScreen("toolkit");

  const Rect view = inset.camDes->ScreenRect();
  EXPECT_LT((view.Center() - Driver::ScreenPointOf(*Find("Window"))).Length(), 2);
  EXPECT_EQ(Find<Box>("Sky")->fill, theme::AreaPalette(8).soft);
  EXPECT_EQ(Find<Box>("Sky")->fillBottom, theme::AreaPalette(3).soft);
  // The line break and the tab of the source text count as plain spaces; the one break left is
  // where the width of 3.6 runs out.
  EXPECT_EQ(Find<Text>("Wrapped")->text, "as linhas vêm\napenas da largura");

  const auto& curved = *Find<CurvedText>("Curved");
  // A radius of 2.6 is 260 in the text's own pixels. A quarter of the way round, the point has
  // moved 260 to the right and 260 down, so the circle's center lies one radius below the flat
  // line.
  EXPECT_THAT(curved.Bend({curved.circumference() / 4, 0}), IsAt(260, -260));
  EXPECT_FLOAT_EQ(curved.Owner().size.x, 2 * kPi * 260);

  Object& outlined = *Find("Outlined");
  outlined.Get<Text>()->color.a = 0.5f;
  app->Step();
  // The outline consists of eight copies of the text. Their opacity falls faster than that of the
  // text: at 0.5 they have 0.25.
  ASSERT_EQ(outlined.ChildCount(), 8);
  EXPECT_EQ(outlined.Child(1).Get<Text>()->color.a, 0.25f);
  const Matrix toScreen = Camera::Main()->WorldToScreen();
  // Subtracting the two projected points leaves only the copy's offset in screen pixels, here
  // twice the pixelSize of 1.5 on each axis.
  EXPECT_THAT(toScreen * outlined.Child(1).WorldPosition() - toScreen * outlined.WorldPosition(),
              IsAt(3, -3));
}

TEST_F(ScenePieces, AViewportCoversItsObjectOrSaysThatItCannot) {
  Show([](SceneBuilder&) {});
  constexpr Vec2 kView{160.0f / 9, 10};
  Object& object = APIViewportRect::setGameObj_New("", "", "", {"plain", "plain", {100, 100}});
  // The 100 by 100 sprite is one unit square, so the scale is its size: half the view's width and
  // a third of its height. Centered a quarter of the view right of the middle, it spans 0.5 to 1
  // across and 0.333 to 0.667 up. The camera's size is half the object's height, 10 / 3 / 2 = 5 /
  // 3.
  object.scale = kView * Vec2{0.5f, 1.0f / 3};
  object.position.x = kView.x / 4;
  APIViewportRect fit(object, "", 0);
  EXPECT_THAT(fit.camDes->viewport.Min(), IsAt(0.5, 0.333));
  EXPECT_THAT(fit.camDes->viewport.Size(), IsAt(0.5, 0.333));
  EXPECT_NEAR(fit.camDes->orthographicSize, 5.0 / 3, 0.01);

  // An object without a picture has nothing to measure, and the call reports it by name in the
  // log.
  fit.setSizeObjInCam(*fit.camRef, NewObject("Unseen"), 0);
  EXPECT_TRUE(Logged("APIViewportRect().setSizeObjInCam(): Unseen"));
}

TEST_F(ScenePieces, ObjectsFollowTheScreensMeasures) {
  struct Case {
    Vec2 screen;
    bool handheld;
    bool keepsFrame;
  };
  // The frame stays only when both conditions hold: a 4:3 screen and a handheld device. The second
  // and third case each break one of them.
  for (const Case& test :
       {Case{{1024, 768}, true, true}, {{1024, 768}, false, false}, {{1920, 1080}, true, false}}) {
    Restart({.size = test.screen, .handheld = test.handheld});
    Show([](SceneBuilder& scene) {
      scene.Add("Frame").Add<DestroyMoldura>();
      auto& pin = scene.Add("Pinned").Add<AdjustObjectBehaviour>();
      pin.percentageX = 50;
      pin.percentageY = 75;
      Object& sized = scene.AddToWorld("Sized");
      sized.rotation = 30;
      // The target size comes from the sprite's name: 400 / 200 = 2 across and 250 / 100 = 2.5 up.
      // The rotation guards against measuring the tilted bounding box, which would give other
      // factors.
      sized.Add<Image>(Sprite{"sol_400x250", "Ui/star", {200, 100}});
      sized.Add<ScaleController>();
    });
    EXPECT_EQ(static_cast<bool>(Find("Frame")), test.keepsFrame);
    // Percentages count from the lower left of a view 10 units high: 50 is the middle, and 75 is
    // -5 + 7.5 = 2.5.
    EXPECT_THAT(Find("Pinned")->WorldPosition(), IsAt(0, 2.5));
    EXPECT_THAT(Find("Sized")->scale, IsAt(2, 2.5));
    EXPECT_EQ(Find("Sized")->rotation, 30);
    EXPECT_NEAR(CameraManager::Instance().getSizePercentagePosition(50),
                CameraExtensions::Extents(*Camera::Main()).x, 1e-3);
  }
}

TEST_F(ScenePieces, TimersHideAndDestroy) {
  Show([](SceneBuilder& scene) {
    scene.Add("Sparks").Add<DeleteParticle>();
    scene.Add("Doomed").Add<DestroyTimeBehaviour>().timeToDestroy = 1.5f;
    scene.Add("Hint").Add<ObjectDisabler>().timeToDisable = 1;
  });
  // The reference is taken while the object is active, since Find no longer returns it once the
  // timer has hidden it. The object itself survives, which is why it can be switched on again
  // below.
  Object& sparks = *Find("Sparks");
  Find<ObjectDisabler>("Hint")->CallDisable();
  app->Wait(1.2);
  EXPECT_TRUE(Find("Sparks") && Find("Doomed") && !Find("Hint"));
  app->Wait(1);
  EXPECT_FALSE(Find("Sparks") || Find("Doomed"));
  // Switching the object on starts its countdown anew, so it is hidden a second time within 2.1
  // seconds.
  sparks.SetActive(true);
  app->Wait(2.1);
  EXPECT_FALSE(sparks.IsActive());
}

TEST_F(ScenePieces, TheColliderPauseSparesTheTopBarAndRestoresWhatWas) {
  Collider& on = NewObject("Tile").Add<Collider>();
  // Two colliders on one object show that the state is remembered for each collider and not for
  // each object.
  Collider& off = on.Owner().Add<Collider>();
  Collider& bar = NewObject("barraSuperior_00").Add("Pause").Add<Collider>();
  off.SetEnabled(false);
  Metodos::colisaoDeObjetos(false);
  // The second pause finds everything already off. It must not replace what the first one
  // remembered, or the restore would leave the tile dead.
  Metodos::colisaoDeObjetos(false);
  EXPECT_TRUE(!on.IsEnabled() && bar.IsEnabled());
  Metodos::colisaoDeObjetos();
  EXPECT_TRUE(on.IsEnabled() && !off.IsEnabled());
}

TEST_F(ScenePieces, AFilteredButtonIgnoresItsCorners) {
  int clicks = 0;
  Show([&](SceneBuilder& scene) {
    Object& round = scene.Add("Round", {}, {600, 600});
    round.Add<Collider>().shape = Collider::Shape::Circle;
    round.Add<Collider2DRaycastFilter>();
    Button& button = round.Add<Button>();
    button.onClick.Add(button, [&] { ++clicks; });
  });
  // This tap lies about 255 pixels from the center, inside the button's square but outside its
  // circle. The next one is 180 away and lands within both.
  app->Tap(ScreenSize() / 2 + Vec2{180, 180});
  EXPECT_EQ(clicks, 0);
  app->Tap(ScreenSize() / 2 + Vec2{180, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScenePieces, TheKeyPWritesAScreenshotNamedAfterTheScene) {
  Restart({.size = {320, 180}});
  NewObject("Capture").Add<CapturaTela>();
  // The part after the underscore names the file and gains a "T" if it lacks one; a scene name
  // without an underscore is used whole. Each picture is twice the 320 by 180 screen.
  for (const auto& [scene, file] : {std::pair{"Cena1_T05", "T05.png"},
                                    {"Cena1_07", "T07.png"},
                                    {"TeacherClassSelection", "TeacherClassSelection.png"},
                                    {"Login", "Login.png"}}) {
    Show([](SceneBuilder&) {}, scene);
    app->Key("P");
    EXPECT_THAT(DecodeSprite(file, Platform().files.Read(file).value_or("")).pixels,
                IsAt(640, 360));
  }
}

TEST_F(ScenePieces, CurvedLettersAreDrawnBesideTheirCircleWhereFlatOnesWouldNotReach) {
  // The camera sees only the circle's right side, far below the line of the flat text.
  const auto photograph = [this](const std::string& shown) {
    Show([&](SceneBuilder& scene) {
      AddText<CurvedText>(scene.Add("Curved"), shown, 60, theme::kAccent).radius = 2;
      // A radius of 2 puts the circle's right end at (200, -200) reference pixels. The division
      // turns that into world units for the camera, whose view reaches only half a unit up and
      // down, so the line at height 0 stays out of sight.
      Camera::Main()->Owner().position = Vec2{200, -200} / kReferencePixelsPerUnit;
      Camera::Main()->orthographicSize = 0.5f;
    });
    return CaptureScreen(1);
  };
  Restart({.size = {160, 90}});
  const std::string blank = photograph("");
  // Two letters stay near the top of the circle and leave the picture empty; 26 run far enough
  // round to enter it.
  EXPECT_TRUE(photograph("oo") == blank);
  EXPECT_TRUE(photograph(std::string(26, 'o')) != blank);
}

TEST_F(ScenePieces, AViewportUsesTheBuiltInReferencesWhereThereAreAny) {
  RegisterPrefab("newCamRef", [](Object& object) { object.Add<Camera>().orthographicSize = 1; });
  RegisterPrefab("newObjRef", [](Object& object) { object.Add<Image>(LoadSprite("Ui/star")); });
  APIViewportRect fit(-0.01f);
  fit.setSizeObjInCam();
  // Ten units is the full height of a view whose orthographicSize is 5.
  EXPECT_NEAR(fit.objRef->Get<Image>()->WorldBounds().height, 10, 0.1);

  Object& window = NewObject("Window");
  window.size = {4, 5};
  window.layer = "Inset";
  window.Add<Box>();
  Camera& camera = APIViewportRect::setCam_New();
  fit.setSizeCamInObj(camera, window);
  // The window's size is taken as world units of a view 160 / 9 wide and 10 high: 4 / 17.78 =
  // 0.225 and 5 / 10 = 0.5.
  EXPECT_THAT(camera.viewport.Size(), IsAt(0.225, 0.5));
  EXPECT_TRUE(camera.Shows("Inset") && !camera.Shows("Default"));
}

}  // namespace
}  // namespace tarovin
