#include <fstream>
#include <nlohmann/json.hpp>

#include "core/director.h"
#include "core/language.h"
#include "core/scene_names.h"
#include "engine/image.h"
#include "engine/physics.h"
#include "framework/activity/mission.h"
#include "scenes/kit/basics.h"
#include "support/activity_test.h"
#include "support/solver.h"
#include "templates/choice/bingo/card_fillers.h"
#include "templates/choice/bingo/ends.h"
#include "templates/choice/bingo/marks.h"

namespace tarovin {
namespace {

constexpr const char* kGuides = "TeacherGuidesSelection";

struct CardRow {
  int number;
  std::string language;
  int guideId;
  std::string guideName;

  friend void PrintTo(const CardRow& row, std::ostream* out) { *out << row.number << row.language; }
};

/// The seed puts the first four bingos into one guide and the rest into another, and those whose
/// callers count no hits into a third, which only pupils see.
std::vector<CardRow> EveryBingoOfAGuideInBothLanguages() {
  std::vector<CardRow> rows;
  int bingos = 0;
  for (const auto& line :
       nlohmann::json::parse(std::ifstream(TAROVIN_SOURCE_DIR "/content/catalogue.json"))) {
    const std::string templateName = line.at("template");
    if (!templateName.starts_with("bingo/")) continue;
    const bool counted = CallerCountsHits(templateName);
    const bool early = counted && ++bingos <= 4;
    for (const char* language : {"ptbr", "en"}) {
      if (!counted) {
        rows.push_back({line.at("number"), language, 106, "Minhas cartelas"});
      } else {
        rows.push_back({line.at("number"), language, early ? 103 : 104,
                        early ? "Bingo da turma" : "Festival de bingos"});
      }
    }
  }
  return rows;
}

bool ShowsText(Object& object, const std::string& wanted) {
  const auto texts = object.GetAll<Text>();
  return std::any_of(texts.begin(), texts.end(), [&](auto& text) { return text->text == wanted; });
}

/// Whether a tile shows an answer of the document: as its picture, its color or one of its parts.
bool ShowsAnswer(Object& tile, const std::string& answer, const Sprite& picture) {
  const auto parts = Split(Replace(answer, ";", "/"), '/');
  for (const auto& image : tile.GetAll<Image>()) {
    if (picture && image->sprite == picture) return true;
    if (image->color == ColorExtension::stringToColor(parts[0])) return true;
  }
  return ShowsText(tile, parts[0]) || (!parts.back().empty() && ShowsText(tile, parts.back()));
}

bool ShowsAnyAnswer(Object& tile, const std::vector<std::string>& answers,
                    const std::vector<Sprite>& pictures) {
  for (int i = 0; i < Count(answers); ++i) {
    if (ShowsAnswer(tile, answers[i], pictures.empty() ? Sprite{} : pictures[i])) return true;
  }
  return false;
}

class BingoGuides : public ActivityTest {
 protected:
  void OpenGuide(const std::string& name) {
    app->Tap("TeacherGuidesButton");
    app->Until(kGuides);
    for (const auto& card : app->Controls()) {
      if (ShowsText(*card.object, ToUpper(name)) && card.object->name.starts_with("GuideCard")) {
        app->Tap(card.point);
      }
    }
    app->WaitFor("the guide",
                 [] { return Scenes().Active() != kGuides && Director().IsPlaying(); });
  }
};

class BingoCard : public BingoGuides, public testing::WithParamInterface<CardRow> {
 protected:

  void Mark(const std::string& answer, const Sprite& picture) {
    for (const auto& control : app->Controls()) {
      if (control.object->name == "Cell" &&
          ShowsAnswer(*control.object->Parent(), answer, picture)) {
        return app->Tap(control.point);
      }
    }
    ADD_FAILURE() << "the card lacks " << answer;
  }
};

TEST_P(BingoCard, HoldsEveryItemAndCreditsItsMarks) {
  const CardRow& row = GetParam();
  const std::string name = ActivityDigits(row.number) + "-" + row.language;
  Enter("ana", row.language);
  OpenGuide(row.guideName);
  const std::string list = Scenes().Active();
  OpenCard(row.number);
  ASSERT_TRUE(Scenes().IsLoaded("BingoMenu"));
  // The card's help speaks to the pupil who holds it, not to the class at the caller's screen.
  const auto& help = HelpContentHolder::Instance();
  EXPECT_TRUE(HelpContentHolder::IsRealHelp(help.GetValue(Scenes().Active())));
  EXPECT_NE(help.GetValue(Scenes().Active()),
            help.GetValue("Cena1_T" + ActivityDigits(row.number)));

  // The cells left over are ordinary cells: unmarked, and marked like any other. They show Dorina,
  // with her name under her where the filler writes one, or else a word that says they are empty.
  const auto answers = CurrentMission().AnswerTexts();
  const auto pictures = CurrentMission().GetRespostasSprs();
  const Object& filler = *Find("FillContent");
  const bool named = filler.Get<Game::Bingo::FillColorString>() || filler.Get<FillImageString>();
  const Sprite dorina = kit::MascotSprite(1, kit::Pose::Happy);
  const auto marks = Require<IGetInteger>("IndexMission");
  const auto cells = Find("Cartouche")->GetAll<Collider>();
  int spares = 0;
  for (const auto& collider : cells) {
    Object& cell = collider->Owner();
    Object& tile = *cell.Parent();
    if (ShowsAnyAnswer(tile, answers, pictures)) continue;
    ++spares;
    const auto images = tile.GetAll<Image>();
    const bool joker = std::any_of(images.begin(), images.end(),
                                   [&](const auto& image) { return image->sprite == dorina; });
    EXPECT_TRUE(joker || ShowsText(tile, "VAZIO"));
    EXPECT_EQ(ShowsText(tile, "DORINA"), named);
    EXPECT_TRUE(!named || joker);

    const Object& mark = *cell.FindChild("Mark");
    EXPECT_FALSE(mark.IsActive());
    app->Tap(Driver::ScreenPointOf(cell));
    EXPECT_TRUE(mark.IsActive());
    EXPECT_EQ(marks->GetInteger(), 1);
    app->Tap(Driver::ScreenPointOf(cell));
    EXPECT_EQ(marks->GetInteger(), 0);
  }
  EXPECT_EQ(spares, Count(cells) - Count(answers));

  for (int i = 0; i < Count(answers); ++i) {
    EXPECT_FALSE(app->CanTap("HandInButton"));
    Mark(answers[i], pictures.empty() ? Sprite{} : pictures[i]);
    app->Wait(0.4);
    if (i == 2) ExpectTidyScreen(name + "-card");
  }
  ExpectTidyScreen(name + "-full");

  // A second finish, and a mark taken back while the screen fades, must change nothing.
  app->Tap("HandInButton");
  FindFirst<ICallFinalization>()->CallFinalization();
  Require<IIncreaseDecreaseMission>("IndexMission")->DecreaseMission();
  app->Until(list);

  const auto results = server.Results();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].guideId, row.guideId);
  EXPECT_EQ(results[0].activityId, 1000 + row.number);
  EXPECT_EQ(results[0].hits, ActivityNumbered(row.number)->necessaryHits);
  EXPECT_EQ(results[0].errors, 0);
}

// The card whose names are the longest, on the smallest phone: it is as tidy as on a desktop, and
// its names have capitals of 12 points.
TEST_F(BingoGuides, TheLongestNamesCanBeReadOnAPhone) {
  constexpr int kLongestNames = 30;
  for (const CardRow& row : EveryBingoOfAGuideInBothLanguages()) {
    if (row.number != kLongestNames) continue;
    SCOPED_TRACE(row.language);
    Launch(row.language, {.size = {844, 390}, .handheld = true});
    LogIn("ana");
    OpenGuide(row.guideName);
    OpenCard(row.number);
    ExpectTidyScreen("phone-" + ActivityDigits(row.number) + "-" + row.language + "-card");
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BingoCard,
                         testing::ValuesIn(EveryBingoOfAGuideInBothLanguages()),
                         [](const auto& test) {
                           return ActivityDigits(test.param.number) + "_" + test.param.language;
                         });

}  // namespace
}  // namespace tarovin
