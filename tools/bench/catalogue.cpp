#include <unistd.h>

#include <algorithm>

#include "bench/measurements.h"
#include "bench/timed_app.h"
#include "core/data_holder.h"
#include "core/director.h"
#include "core/scene_names.h"
#include "driver/navigation.h"

namespace tarovin::bench {
namespace {

/// Fewer frames than a player shows, or this would take a quarter of an hour.
constexpr double kFrameSeconds = 1.0 / 15;

/// Presses `control` and waits until another screen plays.
void Follow(TimedApp& app, const std::string& control) {
  const std::string from = Scenes().Active();
  app.Tap(control);
  app.WaitFor("the screen after " + from,
              [&] { return Scenes().Active() != from && Director().IsPlaying(); });
}

void VisitGuides(TimedApp& app) {
  for (const std::string branch : {"Teacher", "Book", "Ondrel"}) {
    Follow(app, branch + "GuidesButton");
    Follow(app, "GuideCard");
    Follow(app, "HomeButton");
  }
}

/// Both screens of every bingo, which a pupil does not find on the map.
void VisitBingos(TimedApp& app) {
  for (const ActivityEntry& bingo : Catalogue()) {
    if (!bingo.templateName.starts_with("bingo/")) continue;
    MapDataHolder::Instance()->CurrentActivity = std::make_shared<DTOActivityContent>(
        DTOActivityContent{.ActivityNumber = bingo.number, .NecessaryHits = bingo.necessaryHits});
    for (const bool pupilsCard : {false, true}) {
      Scenes().Load(LoaderScene(bingo.number, pupilsCard));
      app.Until((pupilsCard ? "Cena1_" : "Cena1_T") + ActivityDigits(bingo.number));
      Find(kActivityRoot)->Destroy();
    }
  }
}

/// From the main menu and back to it, along every area's path that the user is shown.
void PlayCatalogue(TimedApp& app) {
  for (int area = 1; area <= kAreaCount; ++area) {
    navigation::OpenArea(app, area);
    const auto shown = MapDataHolder::Instance()->CurrentArea->ActivityContent;
    for (const auto& card : shown) {
      const ActivityEntry& activity = *ActivityNumbered(card->ActivityNumber);
      navigation::OpenCard(app, activity.number);
      // Its solver needs the full rate to hit what flies.
      if (activity.templateName.starts_with("cutting/")) app.frameSeconds = 1.0 / 60;
      app.Solve(activity);
      app.frameSeconds = kFrameSeconds;
      navigation::AwaitEndScreen(app);
      navigation::BackToList(app);
    }
    Follow(app, "PuzzleButton");
    Follow(app, "HomeButton");
  }
}

/// Only a teacher of several classes is asked to choose one.
std::map<std::string, double> TeachersOpenings() {
  TimedApp app;
  app.LogIn("davi");
  app.Until("TeacherClassSelection");
  return app.openings;
}

}  // namespace

Figures MeasureCatalogue() {
  auto ofTeacher = TeachersOpenings();
  TimedApp app;
  app.openings = std::move(ofTeacher);
  app.frameSeconds = kFrameSeconds;
  app.LogIn();
  PlayCatalogue(app);
  const double once = ResidentMiB(getpid());
  PlayCatalogue(app);
  const double twice = ResidentMiB(getpid());
  const double most = PeakResidentMiB(getpid());
  VisitGuides(app);
  VisitBingos(app);

  const auto slowest = *std::max_element(app.openings.begin(), app.openings.end(),
                                         [](auto& a, auto& b) { return a.second < b.second; });
  return {{"Slowest scene, built and first drawn", slowest.second, 100, "ms",
           fmt::format("{}, of {} scenes", slowest.first, app.openings.size())},
          {"Most memory in any activity, headless", most, 80, "MiB",
           fmt::format("{} activities", Catalogue().size())},
          {"Growth from the catalogue once to twice", twice - once, 5, "MiB",
           fmt::format("from {:.1f} to {:.1f}", once, twice)}};
}

}  // namespace tarovin::bench
