#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/scene_names.h"
#include "engine/camera.h"
#include "support/activity_test.h"

// On the smallest handheld that the app is made for, a phone of 844 x 390 points, every screen
// checked for tidiness must also have controls of 44 points and capitals of 12 (see
// `ExpectTidyScreen`). Here a pupil and a teacher walk the menus and play a game of each family;
// the whole suite with TAROVIN_SCREEN=844x390,handheld walks every screen that the tests see.
namespace tarovin {
namespace {

const platform::HeadlessOptions kPhone{.size = {844, 390}, .handheld = true};

class Phone : public ActivityTest {
 protected:
  void Press(const std::string& control) {
    app->Tap(control);
    app->Wait(2);
  }

  /// Opens the popup behind `opener`, looks at it and closes it with `closer`.
  void LookAtPopup(const std::string& screen, const std::string& opener, const std::string& closer) {
    Press(opener);
    ExpectTidyScreen("phone-" + screen + "-" + opener);
    if (opener == "SettingsButton") ExpectCapitalsOf12("SettingsPopup");
    Press(closer);
  }

  /// The words of the app's own panels, which have the room, are set larger than the least text:
  /// capitals of 12 points.
  void ExpectCapitalsOf12(const std::string& panel) {
    const float toScreen = Camera::Main()->ScreenRect().height / kReferenceSize.y;
    const Ref<Object> root = Find(panel);
    ASSERT_TRUE(root);
    for (const auto& seen : app->Texts()) {
      Ref<Object> above = seen.text->Owner().Parent();
      while (above && above != root) above = above->Parent();
      if (!above) continue;
      EXPECT_GE(seen.size * kCapitalHeight * toScreen + 0.05f, 12) << "\"" << seen.text->text << "\"";
    }
  }
};

TEST_F(Phone, TheMenusAndTheirPopupsCanBeReadAndTouched) {
  for (const std::string language : {"ptbr", "en"}) {
    SCOPED_TRACE(language);
    Launch(language, kPhone);
    LogIn("ana");
    ExpectTidyScreen("phone-main-menu-" + language);
    LookAtPopup("main-menu-" + language, "SettingsButton", "CloseButton");
    OpenArea(1);
    ExpectTidyScreen("phone-list-" + language);

    OpenCard(61);
    for (const char* opener : {"SettingsButton", "HelpButton"})
      LookAtPopup("activity-" + language, opener, "CloseButton");
    LookAtPopup("activity-" + language, "PauseButton", "NoButton");
  }
}

struct Game {
  int number;
  std::string family;
  // Portuguese has the longer words, which are the first to shrink.
  std::string language = "ptbr";

  friend void PrintTo(const Game& game, std::ostream* out) { *out << game.number; }
};

/// The first activity of each family, a second sheet of words, the captions, the chain and the
/// pages whose words are the longest for their room, and the boards whose longest words set the
/// size of all their words.
std::vector<Game> OneGameOfEachFamily() {
  constexpr std::array kAlso{13, 38, 52, 62, 64};
  std::vector<Game> games;
  for (const auto& line :
       nlohmann::json::parse(std::ifstream(TAROVIN_SOURCE_DIR "/content/catalogue.json"))) {
    const std::string family = Split(line.at("template").get<std::string>(), '/').front();
    const bool seen = std::any_of(games.begin(), games.end(),
                                  [&](const Game& game) { return game.family == family; });
    const int number = line.at("number");
    if (!seen || std::find(kAlso.begin(), kAlso.end(), number) != kAlso.end()) {
      games.push_back({number, family});
    }
    if (number == 42) games.push_back({number, family, "en"});
  }
  return games;
}

class PhoneGame : public Phone, public testing::WithParamInterface<Game> {};

TEST_P(PhoneGame, CanBeReadAndTouched) {
  const Game& game = GetParam();
  Launch(game.language, kPhone);
  LogIn(game.family == "bingo" ? "carla" : "ana");
  OpenActivity(game.number);
  Solve("phone-" + ActivityDigits(game.number));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PhoneGame, testing::ValuesIn(OneGameOfEachFamily()),
                         [](const auto& test) {
                           return fmt::format("{}_{}", Replace(test.param.family, "-", "_"),
                                              ActivityDigits(test.param.number));
                         });

}  // namespace
}  // namespace tarovin
