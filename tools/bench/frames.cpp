/*
 * Plays the screens that move the most and turns the milliseconds of their frames into p99
 * figures. Each play function starts an app of its own, brings it to the right place, and wraps
 * only the part of interest in Time, so the way there is not counted. Those that take a screen
 * size share one signature, which lets MeasureFrames run them from a table; the two long lists
 * take a length instead.
 */
#include <algorithm>

#include "bench/measurements.h"
#include "bench/timed_app.h"
#include "core/data_holder.h"
#include "core/director.h"
#include "core/scene_names.h"
#include "driver/navigation.h"
#include "engine/camera.h"
#include "framework/activity/end_screen.h"
#include "support/solver.h"

namespace tarovin::bench {
namespace {

using Frames = std::vector<double>;
using Phase = platform::PointerEvent::Phase;

void Append(Frames& frames, const Frames& more) {
  frames.insert(frames.end(), more.begin(), more.end());
}

// The slash is part of the match, so a family whose name merely begins with the same letters is
// left out. The result is a copy and outlives the engine that `reader` holds.
std::vector<ActivityEntry> ActivitiesOf(const std::string& family) {
  const Driver reader;  // An engine, for the catalogue to live in.
  std::vector<ActivityEntry> activities = Catalogue();
  std::erase_if(activities, [&](const ActivityEntry& activity) {
    return !activity.templateName.starts_with(family + "/");
  });
  return activities;
}

void OpenCarousel(TimedApp& app) {
  app.Tap("ExploreButton");
  app.Until("AreaSelection");
}

void OpenActivity(TimedApp& app, const ActivityEntry& activity) {
  app.LogIn();
  navigation::OpenArea(app, activity.area);
  navigation::OpenCard(app, activity.number);
}

/// Drags the row on the screen leftwards by `share` of the screen, and lets it glide for a moment.
void DragRow(TimedApp& app, float share, double seconds) {
  // Starts near the right edge to leave room for the drag: a share of 0.45 ends at 0.40 of the
  // width, and one of 0.7 at 0.15.
  const Vec2 from = ScreenSize() * Vec2{0.85f, 0.55f};
  app.Drag(from, from - Vec2{ScreenSize().x * share, 0}, seconds);
  app.Wait(0.2);
}

Frames DraggedCarousel(Vec2 size) {
  TimedApp app(size);
  app.LogIn();
  OpenCarousel(app);
  return app.Time([&] {
    for (int area = 2; area <= kAreaCount; ++area) DragRow(app, 0.45f, 0.5);
  });
}

/// Up to ten seconds of each cutting game, with the blade never lifted.
Frames SwipedCuttingGames(Vec2 size) {
  Frames frames;
  for (const ActivityEntry& activity : ActivitiesOf("cutting")) {
    TimedApp app(size);
    OpenActivity(app, activity);
    app.Point(Phase::Down, size / 2);
    Append(frames, app.Time([&] {
      for (float time = 0; time < 10 && !Play::IsOver(); time += 1.0f / 60) {
        // The two sines run at different speeds, so the blade sweeps over an area and not along
        // one line. It stays between 10% and 90% of the width and 25% and 75% of the height: on
        // 1280x720, x from 128 to 1152 and y from 180 to 540.
        const Vec2 sway{0.4f * std::sin(9 * time), 0.25f * std::sin(4 * time)};
        app.Point(Phase::Move, size / 2 + size * sway);
      }
    }));
  }
  return frames;
}

Frames EndScreen(Vec2 size) {
  const ActivityEntry activity = ActivitiesOf("option").front();
  TimedApp app(size);
  OpenActivity(app, activity);
  app.Solve(activity);

  Frames frames;
  app.WaitFor("the end screen", [&] {
    // Each check steps one frame and replaces the timing of the one before. What remains when the
    // wait is over is the step that brought the GameFinalizer, without the frames of the game that
    // led up to it.
    frames = app.Time([&] { app.Step(); });
    return static_cast<bool>(FindFirst<GameFinalizer>());
  });
  Append(frames, app.Time([&] { navigation::AwaitEndScreen(app); }));
  return frames;
}

/// From each press until the next screen plays.
Frames Transitions(Vec2 size) {
  TimedApp app(size);
  app.LogIn();
  return app.Time([&] {
    OpenCarousel(app);
    app.Tap("1");
    app.Until(ActivityListScene(1));
    app.Tap("ActivityCard");
    app.WaitFor("a game",
                [] { return Scenes().Active().starts_with("Cena1_") && Director().IsPlaying(); });
  });
}

/// The first area is given the whole catalogue's activities, over and over.
Frames DraggedList(int length) {
  TimedApp app;
  app.LogIn();
  // A reference into the app's own data, so the list is changed in place. That has to happen after
  // the login and before the area is opened.
  auto& listed = MapDataHolder::Instance()->Activities.value().AreaContent.front()->ActivityContent;
  listed.clear();
  for (int i = 0; i < length; ++i) {
    // Starts again from the first activity when the catalogue runs out: with 50 entries, item 120
    // would take entry 20.
    const int number = At(Catalogue(), i % Count(Catalogue())).number;
    listed.push_back(std::make_shared<DTOActivityContent>(
        DTOActivityContent{.ActivityNumber = number, .Star = i % 4}));
  }
  navigation::OpenArea(app, 1);
  return app.Time([&] {
    for (int drags = 0; drags < 30; ++drags) DragRow(app, 0.7f, 0.3);
  });
}

/// From the arrival of the schools: types a name, and scrolls through all that match its start.
Frames SchoolSearch(int count) {
  std::vector<std::string> schools;
  for (int i = 1; i <= count; ++i) {
    schools.push_back(fmt::format(R"({{"Name": "Escola São João {0}", "Slug": "joao-{0}"}})", i));
  }
  TimedApp app;
  // Set before the app runs on to the login, so that the request for the schools finds it.
  // Requests with any other ending get nullopt and no made-up reply.
  app.platform.intercept = [&](const platform::HttpRequest& request) {
    const platform::HttpReply reply{200, "[" + Join(schools, ",") + "]"};
    return request.url.ends_with("tenants") ? std::optional(reply) : std::nullopt;
  };
  app.Until("Login");
  app.Tap("HubLoginButton");
  return app.Time([&] {
    app.WaitFor("the search", [&] { return Director().IsPlaying() && app.CanTap("SearchField"); });
    // Typed one character at a time, so each keystroke narrows the search anew. The full name
    // leaves one school to look for; deleting its four digits leaves a start that all the schools
    // share, which gives the scrollbar the whole list.
    for (const std::string& character : Characters("escola são joão 4321")) app.Type(character);
    if (!app.Shows("Escola São João 4321")) throw Fault("the school was not found");
    for (int digits = 0; digits < 4; ++digits) app.Key("Backspace");
    const Vec2 bar = Driver::ScreenPointOf(*Find("Scrollbar"));
    app.Drag(bar - Vec2{0, 90}, bar + Vec2{0, 130}, 2);
  });
}

}  // namespace

Figures MeasureFrames() {
  Figures figures;
  for (const auto& [screen, play] :
       {std::pair("dragged carousel", &DraggedCarousel),
        std::pair("cutting game", &SwipedCuttingGames), std::pair("end screen", &EndScreen),
        std::pair("transitions", &Transitions)}) {
    // Pairs each size with its target in milliseconds. Every call of `play` begins with fresh
    // apps, so the second size gains nothing from the first.
    for (const auto& [size, target] : {std::pair(kSmallScreen, 8), std::pair(kLargeScreen, 16)}) {
      const std::string name = fmt::format("p99 frame, {}, {}x{}", screen, size.x, size.y);
      figures.push_back(P99(name, play(size), target));
    }
  }
  return figures;
}

Figures MeasureLongLists() {
  return {P99("p99 frame, list of 200 activities", DraggedList(200), 16),
          P99("p99 frame, search among 5,000 schools", SchoolSearch(5000), 16)};
}

}  // namespace tarovin::bench
