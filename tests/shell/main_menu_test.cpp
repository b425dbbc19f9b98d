/*
 * Logs in as several users and checks the class choice and the main menu that follow: classes,
 * permitted branches, guide counts and the logo. `Answer` puts a reply in place before the login
 * or reload that asks for it. `ReturnToMenu` loads the menu again within one session, and the
 * stored settings then decide whether the logo is fetched anew.
 */
#include "core/data_holder.h"
#include "engine/image.h"
#include "support/login_fixture.h"
#include "support/picture_bombs.h"

namespace tarovin {
namespace {

class MainMenuTest : public LoginFixture {
 protected:
  // The menu may be the active scene already, so its name cannot tell that it was reloaded.
  // Stopping the game first makes `UntilPlaying` wait for the new run.
  void ReturnToMenu() {
    Director().StopGame();
    Scenes().Load("PostLoginSelection");
    app->Step();
    app->UntilPlaying();
  }

  static std::string CountOn(const std::string& button) {
    return Find(button)->FindChild("Counter")->Child(0).Get<Text>()->text;
  }

  static std::string Logo() { return Find("Logo")->Child(0).Get<Image>()->sprite.name; }

  void LogInWithClasses(int count) {
    std::vector<std::string> classes;
    for (int i = 1; i <= count; ++i) {
      // The class list is itself a string inside the JSON, so its quotes are escaped; raw strings
      // keep the backslashes. A count of 0 gives "[]".
      classes.push_back(fmt::format(R"({{\"Id\": {0}, \"Name\": \"Turma {0}\"}})", i));
    }
    Launch();
    Answer("authentication/",
           TokenOf(R"({"Role": "Teacher", "Permissions": [false, true, true, true, true], )"
                   R"("Idioms": "[1, 2]", "Classes": "[)" +
                   Join(classes, ",") + "]\"}"));
    LogIn("anyone");
  }
};

TEST_F(MainMenuTest, ATeacherChoosesAClassAndTheFirstOfTwoTapsCounts) {
  for (const std::string language : {"ptbr", "en"}) {
    Enter("davi", language);
    ExpectTidyScreen("classes-" + language);
    EXPECT_TRUE(app->Shows("2º ANO A"));
    const Object& grid = *Find("ClassCard")->Parent();
    app->Tap(grid.Child(1));
    // Must neither change the stored class nor cause another request; 21 belongs to the card that
    // was tapped first.
    app->Tap(grid.Child(2));
    app->Until("PostLoginSelection");
    EXPECT_EQ(Settings().GetInt("ClassId"), 21);
    EXPECT_EQ(Settings().GetInt("SerieId"), 2);
    EXPECT_EQ(Requests("guides/amount/?classId=21"), 1);
  }
}

TEST_F(MainMenuTest, TheNextUserDoesNotInheritTheClassList) {
  Enter("davi");
  app->Tap("ClassCard");
  app->Until("PostLoginSelection");
  app->Tap("BackButton");
  app->Until("TeacherClassSelection");
  Go("QuitButton", "YesButton");
  app->Tap("YesButton");

  LogIn("carla");
  EXPECT_EQ(Scenes().Active(), "PostLoginSelection");
  EXPECT_EQ(Settings().GetInt("ClassId"), 11);
  // A class list left over from the last user would open the way back to the choice of a class.
  EXPECT_FALSE(app->CanTap("BackButton"));
}

TEST_F(MainMenuTest, ALongClassListScrollsAndAnEmptyOneSaysSo) {
  LogInWithClasses(7);
  ExpectTidyScreen("classes-many");
  EXPECT_FALSE(app->Shows("TURMA 7"));
  app->Drag({1200, 400}, {100, 400});
  EXPECT_TRUE(app->Shows("TURMA 7"));
  // The drag must not count as a tap on a card: no class is stored, and no activities are asked
  // for.
  EXPECT_FALSE(Settings().Has("ClassId"));
  EXPECT_EQ(Requests("activities/"), 0);

  LogInWithClasses(0);
  ExpectTidyScreen("classes-none");
  EXPECT_TRUE(app->Shows("não tem turmas"));
}

TEST_F(MainMenuTest, BranchesThatAreNotPermittedAreClosedOrGone) {
  Enter("bia");
  ExpectTidyScreen("main-menu-few-rights");
  EXPECT_TRUE(app->CanTap("ExploreButton"));
  EXPECT_FALSE(app->CanTap("TeacherGuidesButton") || app->CanTap("BookGuidesButton"));
  EXPECT_FALSE(Find("OndrelGuidesButton") || Find("Counter"));
}

TEST_F(MainMenuTest, ShowsTheCountsAndFetchesEachLogoOnce) {
  Launch();
  Answer("guides/amount/", {200, R"({"Teacher": 3, "Book": 120, "Ondrel": 7})"});
  LogIn("ana");
  ExpectTidyScreen("main-menu-counts");
  EXPECT_EQ(CountOn("TeacherGuidesButton"), "3");
  EXPECT_EQ(CountOn("BookGuidesButton"), "120");
  EXPECT_EQ(CountOn("OndrelGuidesButton"), "7");

  Settings().SetInt("AreaScroller", 4);
  ReturnToMenu();
  EXPECT_EQ(Logo(), "EducationSystemLogo.png");
  EXPECT_EQ(Requests(".png"), 1);
  EXPECT_FALSE(Settings().Has("AreaScroller"));

  // The stored logo belongs to the old id, so a new id has it fetched again, while the return
  // before needed no request.
  Settings().SetInt("EducationSystemId", 999);
  ReturnToMenu();
  EXPECT_EQ(Requests(".png"), 2);
}

TEST_F(MainMenuTest, ALogoInAnyFormatIsKeptAsPngAndABombOrNoPictureIsLeftOut) {
  Launch();
  LogIn("ana");
  const auto visit = [&](const std::string& picture) {
    // Without its version the stored file does not count, so the menu asks for the picture again.
    Settings().Delete("EducationSystemLogoVersion");
    Answer(".png", {200, picture});
    ReturnToMenu();
  };
  for (const char* format : {"jpg", "gif", "webp"}) {
    SCOPED_TRACE(format);
    visit(TestPicture(fmt::format("logo.{}", format)));
    EXPECT_EQ(Logo(), "EducationSystemLogo.png");
    EXPECT_EQ(Find("Logo")->Child(0).Get<Image>()->sprite.pixels, (Vec2{160, 120}));
    // Whatever format came in is written again as PNG, so the file begins with the PNG signature.
    // The hex escape ends before the P, which is no hex digit.
    EXPECT_TRUE(Platform().files.Read("EducationSystemLogo.png")->starts_with("\x89PNG"));
    EXPECT_TRUE(Settings().Has("EducationSystemLogoVersion"));
    ExpectTidyScreen(fmt::format("main-menu-{}-logo", format));
  }

  const auto kept = Platform().files.Read("EducationSystemLogo.png");
  auto refused = PictureBombs();
  refused.push_back({"HTML", "<html>no picture</html>"});
  for (const auto& [name, picture] : refused) {
    SCOPED_TRACE(name);
    visit(picture);
    EXPECT_TRUE(app->CanTap("ExploreButton"));
    EXPECT_NE(Logo(), "EducationSystemLogo.png");
    EXPECT_FALSE(Settings().Has("EducationSystemLogoVersion"));
    // The last good logo stays on file, but without a version it is not shown.
    EXPECT_EQ(Platform().files.Read("EducationSystemLogo.png"), kept);
  }
  EXPECT_TRUE(Logged("The reply is no picture"));
  EXPECT_TRUE(Logged("The picture has more than 4096 pixels a side"));
}

TEST_F(MainMenuTest, AFailedRequestLeadsBackToTheLogin) {
  Launch();
  const std::pair<const char*, platform::HttpReply> failures[] = {
      {"guides/amount/", {200, "no JSON"}},
      {"educationsystem/image/", {200, "no JSON"}},
      {".png", {404, "", "HTTP 404 Not Found"}}};
  // There is no new launch in the loop: each further round starts from the login that the button
  // at the end of the last one leads to.
  for (const auto& [call, reply] : failures) {
    SCOPED_TRACE(call);
    Answer(call, reply);
    LogIn("ana");
    EXPECT_FALSE(app->CanTap("ExploreButton"));
    EXPECT_FALSE(Settings().Has("EducationSystemLogoVersion"));
    app->Tap("ReturnToLoginButton");
  }
  app->Until("Login");
}

}  // namespace
}  // namespace tarovin
