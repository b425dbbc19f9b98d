/*
 * Tests three pieces of menu behaviour by pressing real buttons: the language list, a closing
 * panel and a placeholder text. Each test wires the component by hand while the scene is built,
 * then reads which objects are active. Game state matters, since the list obeys a pause while the
 * panel has to leave the pause as it is.
 */
#include "toolkit/menu_pieces.h"

#include "core/director.h"
#include "core/language.h"
#include "scenes/kit/controls.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using MenuPiecesTest = SceneTest;

TEST_F(MenuPiecesTest, LanguageListFoldsOnlyInPlayAndShowsTheCurrentLanguage) {
  // Saved before the scene is built, so that the list finds it when it first opens.
  Settings().SetString("Language", "en");
  Show([](SceneBuilder& scene) {
    Button& arrow = kit::IconButton(scene.Stage(), "Arrow", "down", {}, theme::kBrand);
    auto& config = arrow.Owner().Add<ConfigLanguage>();
    config.btnSeletor_ = arrow.Owner();
    config.menu_ = scene.Add("List");
    config.menu_->Add<LanguageSelectorMusic>();
    // The entries start inactive, so an entry found later was switched on by the list.
    for (const char* code : {"ptbr", "en"}) config.menu_->Add(code).SetActive(false);
    config.HideMenu();
    arrow.onClick.Add(config, &ConfigLanguage::ShowOrHideMenu);
  });

  app->Tap("Arrow");
  EXPECT_TRUE(Find("en"));
  EXPECT_FALSE(Find("ptbr"));
  EXPECT_EQ(Find("Arrow")->rotation, 90);

  Director().PauseGame();
  app->Tap("Arrow");
  // The press during the pause changes nothing, so the list is still open from before.
  EXPECT_TRUE(Find("List"));

  Director().StartGame();
  app->Tap("Arrow");
  EXPECT_FALSE(Find("List"));
  EXPECT_EQ(Find("Arrow")->rotation, 0);
}

TEST_F(MenuPiecesTest, PanelClosesEachTimeItIsShownAndLeavesTheGameAlone) {
  Ref<Object> panel;
  Show([&](SceneBuilder& scene) {
    panel = scene.Add("Panel");
    Button& close = kit::IconButton(*panel, "Close", "close", {}, theme::kBrand);
    auto& closer = panel->Add<BackPopUpActivity>();
    closer.btnBack = close.Owner();
    close.onClick.Add(closer, &BackPopUpActivity::CallDisable);
  });
  // The pause comes first, so that a panel which resumed the game on closing would be noticed.
  Director().PauseGame();

  // The second round shows that closing also works after the panel was reactivated.
  for (int showing = 0; showing < 2; ++showing) {
    panel->SetActive(true);
    app->Tap("Close");
    app->Wait(0.2);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(Director().IsPaused());
  }
}

TEST_F(MenuPiecesTest, ThePlaceholderIsFilledBeforeItIsSeen) {
  // The content is loaded before the scene exists, since the component fills the text when the
  // scene starts.
  InterfaceContentHolder::Instance().Setup(R"({"SearchSlugPlaceholder": "Find your school"})");
  Show([](SceneBuilder& scene) {
    scene.Add("Help").Add<HelpButtonFillContent>().content = scene.Add("Hint").Add<Text>();
  });
  EXPECT_TRUE(app->Shows("Find your school"));
}

}  // namespace
}  // namespace tarovin
