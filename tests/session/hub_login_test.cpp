/*
 * Drives the login through a school: open the search, type part of a name, pick a row, then log in
 * with the form or change the school. `Listed` and `Search` read the rows that are in view, and
 * `TapInOneFrame` sends several presses at once to provoke conflicts between controls. The tests
 * check that one of two competing presses wins, that leaving a screen blocks further choices, and
 * that a remembered school is kept until it is changed. The list of schools comes from the test
 * server, or from `Answer` where a test needs a failure or thousands of entries.
 */
#include "session/hub/hub_screens.h"
#include "session/hub/school_search.h"
#include "support/login_fixture.h"

namespace tarovin {
namespace {

using testing::ElementsAre;

class HubLoginTest : public LoginFixture {
 protected:
  void OpenSearch() {
    app->Until("Login");
    Go("HubLoginButton", "SearchField");
  }

  /// The schools in view, from the top.
  std::vector<std::string> Listed() const {
    auto texts = app->Texts();
    // A text belongs to a row when the parent of its owner is a `HubSlugSelector`, so headings and
    // buttons drop out.
    std::erase_if(texts, [](const Driver::SeenText& seen) {
      return !seen.text->Owner().Parent()->Get<HubSlugSelector>();
    });
    // Sorted by height on the screen, so the result does not depend on the order in which the
    // driver finds the texts.
    std::sort(texts.begin(), texts.end(),
              [](const auto& a, const auto& b) { return a.rect.y < b.rect.y; });
    std::vector<std::string> names;
    names.reserve(texts.size());
    for (const auto& seen : texts) names.push_back(seen.text->text);
    return names;
  }

  // Clears the field first, so the text replaces an earlier search. The result holds only the rows
  // in view, not every match of a long list.
  std::vector<std::string> Search(const std::string& text) {
    Require<InputField>("SearchField")->SetText("");
    app->Type(text);
    app->Step();
    return Listed();
  }

  /// Presses the controls of these names, in this order, within one frame.
  void TapInOneFrame(const std::vector<std::string>& names) {
    // All points are found before the first press, because a press may move or cover the other
    // controls. A name that is out of reach throws, so a test cannot pass without its presses.
    std::vector<Vec2> points;
    for (const std::string& name : names) {
      const auto controls = app->Controls();
      const auto control = std::find_if(controls.begin(), controls.end(),
                                        [&](const auto& seen) { return seen.object->name == name; });
      if (control == controls.end()) throw Fault("{} is out of reach", name);
      points.push_back(control->point);
    }
    for (const Vec2 point : points) {
      app->platform.Send(platform::PointerEvent{platform::PointerEvent::Phase::Down, point});
      app->platform.Send(platform::PointerEvent{platform::PointerEvent::Phase::Up, point});
    }
    // One step for all the events, so the app handles them in the same frame.
    app->Step();
  }
};

TEST_F(HubLoginTest, APupilFindsTheSchoolAndLogsInThroughIt) {
  for (const std::string language : {"ptbr", "en"}) {
    Launch(language);
    OpenSearch();
    ExpectTidyScreen("hub-search-" + language);
    Go("HubHelpButton", "HubHelpCloseButton");
    ExpectTidyScreen("hub-help-" + language);
    Go("HubHelpCloseButton", "SearchField");

    app->Tap("SearchField");
    Search("a");
    ExpectTidyScreen("hub-list-" + language);
    Go("agua-viva", "UsernameField");
    // The password is right but the school is not, so the form has to stay and show an error.
    Fill("ana", server.Password());
    Go("LoginButton", "LoginButton");
    EXPECT_FALSE(Require<Text>("ErrorLabel")->text.empty()) << "she is not of that school";
    ExpectTidyScreen("hub-form-" + language);

    Go("ChangeSchoolButton", "SearchField");
    Search("auro");
    Go("aurora", "UsernameField");
    Fill("ana", server.Password());
    app->Key("Enter");
    app->Until("PostLoginSelection");
  }
}

TEST_F(HubLoginTest, OfAChangeOfSchoolAndALoginInOneFrameOneIsCarriedOut) {
  for (const bool loginFirst : {false, true}) {
    SCOPED_TRACE(loginFirst);
    Launch();
    // Also when the login takes longer than the change of panels.
    app->platform.meddle = [](const platform::HttpRequest& request, platform::HttpReply&) {
      // Delays the login's reply by 1.5 and leaves other requests alone.
      return Contains(request.url, "/authentication/") ? 1.5 : 0;
    };
    OpenSearch();
    app->Tap("SearchField");
    Search("auro");
    Go("aurora", "UsernameField");
    Fill("ana", server.Password());

    // The first press must win, whichever it is.
    TapInOneFrame(loginFirst ? std::vector<std::string>{"LoginButton", "ChangeSchoolButton"}
                             : std::vector<std::string>{"ChangeSchoolButton", "LoginButton"});
    app->Wait(3);
    if (loginFirst) {
      app->Until("PostLoginSelection");
    } else {
      EXPECT_TRUE(Director().IsPlaying() && app->CanTap("SearchField"));
      // It is not enough to ignore the login's reply: no request may go out at all.
      EXPECT_EQ(Requests("/authentication/"), 0);
    }
  }
}

TEST_F(HubLoginTest, TheSchoolCannotBeChangedWhileTheLoginLeavesTheForm) {
  Launch();
  OpenSearch();
  app->Tap("SearchField");
  Search("auro");
  Go("aurora", "UsernameField");
  app->Tap("BackButton");
  // Short enough that the form is still on its way out when the next button is pressed.
  app->Wait(0.2);
  app->Tap("ChangeSchoolButton");
  bool covered = false;
  // Looks in every frame, since a cover that came and went would escape a single check at the end.
  for (int frame = 0; frame < 60; ++frame, app->Step()) covered |= Find("Cover") != nullptr;
  EXPECT_FALSE(covered);
  EXPECT_TRUE(Director().IsPlaying() && app->CanTap("HubLoginButton"));
}

TEST_F(HubLoginTest, ASchoolPickedAsTheLoginIsLeftCanBePickedNextTime) {
  for (const bool schoolFirst : {true, false}) {
    SCOPED_TRACE(schoolFirst);
    Launch();
    OpenSearch();
    app->Tap("SearchField");
    Search("auro");
    // In either order the app ends on the login screen.
    TapInOneFrame(schoolFirst ? std::vector<std::string>{"aurora", "BackButton"}
                              : std::vector<std::string>{"BackButton", "aurora"});
    app->Wait(2);
    ASSERT_TRUE(app->CanTap("HubLoginButton"));

    // The second visit is the real check: a pick that was dropped halfway must not leave the
    // search or its rows unusable.
    Go("HubLoginButton", "SearchField");
    app->Tap("SearchField");
    EXPECT_THAT(Search("auro"), ElementsAre("Escola Aurora"));
    Go("aurora", "UsernameField");
  }
}

TEST_F(HubLoginTest, TheSearchMatchesNamesAndSlugsInAnyCase) {
  Launch();
  OpenSearch();
  // Reads the step anew on each call, because it changes with the number of rows.
  const auto arrowStep = [] { return FindFirst<HubSlugDropdownController>()->topArrow->Step; };
  EXPECT_THAT(Search("ÁGUA"), ElementsAre("Escola Água Viva"));
  EXPECT_FLOAT_EQ(arrowStep(), 1) << "one school must not make the arrows' step infinite";
  // Can match only the slug, since the name has accents and no hyphen.
  EXPECT_THAT(Search("pe-de"), ElementsAre("Escola Pé de Feijão"));
  EXPECT_THAT(Search("colégio "),
              ElementsAre("Colégio Arco-Íris", "Colégio Ipê Amarelo", "Colégio Três Corações"));
  ExpectTidyScreen("hub-short-list");
  // An empty search lists nothing rather than every school.
  EXPECT_THAT(Search(""), ElementsAre());

  // The trailing space counts: "Escola Aurora" ends right after the word, so it does not match.
  // The message takes a row of the list, which is why `Search` returns it.
  EXPECT_THAT(Search("aurora "), ElementsAre("Nenhuma escola encontrada"));
  EXPECT_FLOAT_EQ(arrowStep(), 1);
  app->Tap("");
  app->Wait(1);
  // The message is no school, so no slug may be stored.
  EXPECT_FALSE(Settings().Has("HubSlug"));

  app->Tap(Driver::ScreenPointOf(*FindFirst<Velko_Dropdown>()->openArrow));
  EXPECT_THAT(Listed(), ElementsAre());
}

TEST_F(HubLoginTest, ARememberedLoginSkipsTheSearchUntilTheSchoolIsChanged) {
  Launch();
  OpenSearch();
  Search("aurora");
  Go("aurora", "UsernameField");
  // The capital is deliberate: the name comes back below as "ana", while the password keeps its
  // spelling.
  Fill("Ana", "secret");
  app->Tap("RememberToggle");

  // Loads the scene again without logging in, so the toggle alone has to be enough to remember the
  // entries.
  Scenes().Load("Login");
  app->Wait(1);
  // Leads straight to the form; with no remembered school the same button leads to the search.
  Go("HubLoginButton", "UsernameField");
  EXPECT_TRUE(app->Shows("Escola Aurora"));
  EXPECT_EQ(Field("UsernameField") + "/" + Field("PasswordField"), "ana/secret");

  Go("ChangeSchoolButton", "SearchField");
  // Changing the school forgets all of it at once, so that one school's login is never offered for
  // another.
  for (const char* key :
       {"SaveHubUser", "HubUsername", "HubPassword", "HubSchoolName", "HubSlug"}) {
    EXPECT_FALSE(Settings().Has(key)) << key;
  }
  Search("sabia");
  Go("sabia", "UsernameField");
  EXPECT_TRUE(app->Shows("Educandário Sabiá"));
  EXPECT_EQ(Field("UsernameField") + Field("PasswordField"), "");
}

TEST_F(HubLoginTest, AListThatFailedIsReportedAndFetchedAgainNextTime) {
  Launch();
  // Set before the search opens, so the first fetch already fails.
  Answer("tenants", {500});
  OpenSearch();
  EXPECT_TRUE(app->Shows("ALGO DEU ERRADO"));

  // Lets the test server answer again. The second opening has to fetch anew and not reuse the
  // failure.
  app->platform.intercept = nullptr;
  Go("BackButton", "HubLoginButton");
  OpenSearch();
  EXPECT_FALSE(app->Shows("ALGO DEU ERRADO"));
  EXPECT_THAT(Search("aurora"), ElementsAre("Escola Aurora"));
}

TEST_F(HubLoginTest, ThousandsOfSchoolsScrollOnAHandfulOfRows) {
  std::vector<std::string> schools;
  for (int i = 1; i <= 5000; ++i) {
    // Doubled braces stand for literal ones, and {0} is used twice: 7 gives "Escola 7" and
    // "school-7".
    schools.push_back(fmt::format(R"({{"Name": "Escola {0}", "Slug": "school-{0}"}})", i));
  }
  Launch();
  Answer("tenants", {200, "[" + Join(schools, ",") + "]"});
  OpenSearch();
  EXPECT_EQ(Search("escola").front(), "Escola 1");
  EXPECT_FALSE(app->CanTap("TopArrow"));

  // Two rows down and one up leave the list one row lower, so "Escola 2" comes first.
  app->Tap("BottomArrow");
  app->Tap("BottomArrow");
  app->Tap("TopArrow");
  EXPECT_EQ(Listed().front(), "Escola 2");

  const Vec2 bar = Driver::ScreenPointOf(*Find("Scrollbar"));
  // The drag goes far enough to reach the end of the list.
  app->Drag(bar, bar + Vec2{0, 300});
  EXPECT_EQ(Listed().back(), "Escola 5000");
  EXPECT_FALSE(app->CanTap("BottomArrow"));
  // Rows are reused while scrolling: 5000 schools must not create 5000 objects.
  EXPECT_LT(FindAll<HubSlugSelector>().size(), 10u);

  // A reused row has to pass on the school that it shows now, not the one that it showed first.
  Go("school-5000", "UsernameField");
  EXPECT_EQ(Settings().GetString("HubSlug"), "school-5000");
}

TEST_F(HubLoginTest, TheClosedSearchFollowsTheLanguage) {
  Launch();
  OpenSearch();
  // Holds on to the label itself, so the change of language has to rewrite this very object.
  const Ref<Text> invitation = Require<HubLoginScreenManager>("HubLogin")->searchSlugPlaceholder;
  const std::string portuguese = invitation->text;
  app->Tap("SettingsButton");
  app->Wait(0.5);
  app->Tap("EnglishButton");
  app->Wait(1);
  EXPECT_NE(invitation->text, portuguese);
}

}  // namespace
}  // namespace tarovin
