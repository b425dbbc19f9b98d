/*
 * Works out what a user may see and play, and records results and puzzle moves. Activities and
 * guides come from the constant seed, while results and layouts come from the store, so callers
 * hold the backend's mutex. `GuidesOf` and `PlayableIn` filter by right, class and audience for
 * the listing and recording calls. Points and pieces are not stored as such: `JigsawOf` rebuilds
 * them from the stars of past runs.
 */
#include "server/classroom.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "server/refusal.h"

namespace tarovin::server {
namespace {

using nlohmann::json;

void Require(const Account& user, Right right) {
  if (!user.Has(right)) throw kNotAllowed;
}

// A pupil's own class wins over whatever was asked, so a pupil must have at least one class. A
// teacher who names no class, or one they do not teach, is refused.
int ClassOf(const Account& user, std::optional<int> asked) {
  if (user.role == Role::Student) return user.classes.front().id;
  for (const SchoolClass& taught : user.classes) {
    if (taught.id == asked) return taught.id;
  }
  throw kUnknownClass;
}

// Looks up the public id, not the catalogue number: number 7 has the id 1007.
const Activity& FindActivity(const std::vector<Activity>& activities, int id) {
  for (const Activity& activity : activities) {
    if (activity.Id() == id) return activity;
  }
  throw kUnknownActivity;
}

bool CanSee(const Account& user, const Guide& guide) {
  return !guide.pupilsOnly || user.role == Role::Student;
}

// Plays the run on a copy of the jigsaw, so `before` must not yet include it. A piece is won when
// the run raises the count of pieces.
json PointsRecord(const Jigsaw& before, int stars) {
  Jigsaw after = before;
  after.AddRun(stars);
  return {{"WonPiece", after.PiecesWon() > before.PiecesWon()},
          {"PreviousPoints", before.Points()},
          {"Points", after.Points()},
          {"MaxPoints", Jigsaw::kPointsPerPiece}};
}

}  // namespace

json Classroom::ExploreMap(const Account& user) const {
  Require(user, Right::Explore);
  auto stars = store_.BestStars(user.username, Guide::kExploreId);
  json areas = json::array();
  // An area without activities still gets its entry, with an empty list.
  for (int area = 1; area <= kAreaCount; ++area) {
    json activities = json::array();
    for (const Activity& activity : seed_.activities) {
      if (activity.area == area && activity.OnExploreMapOf(user.role == Role::Student))
        activities.push_back(ExploreRecord(activity, stars[activity.Id()]));
    }
    areas.push_back({{"AreaId", area}, {"ActivityContent", std::move(activities)}});
  }
  return {{"AreaContent", std::move(areas)}};
}

json Classroom::Guides(const Account& user, Right kind, std::optional<int> classId) const {
  Require(user, kind);
  json guides = json::array();
  for (const Guide* guide : GuidesOf(user, kind, classId)) {
    auto stars = store_.BestStars(user.username, guide->id);
    json activities = json::array();
    for (const Activity& activity : guide->activities) {
      activities.push_back(GuideRecord(activity, stars[activity.Id()] > 0));
    }
    guides.push_back({{"Id", guide->id},
                      {"Name", guide->name},
                      {"Sequential", guide->sequential},
                      {"GuideCategoryId", guide->category},
                      {"ActivityContent", std::move(activities)}});
  }
  return guides;
}

// Requires no right: a kind the user lacks is simply counted as zero, because `GuidesOf` filters
// it out. An unknown class is still refused.
json Classroom::GuideAmounts(const Account& user, std::optional<int> classId) const {
  return {{"Teacher", GuidesOf(user, Right::TeacherGuides, classId).size()},
          {"Book", GuidesOf(user, Right::BookGuides, classId).size()},
          {"Ondrel", GuidesOf(user, Right::OndrelGuides, classId).size()}};
}

json Classroom::RecordResult(const Account& user, const PostedResult& result) {
  const Activity& activity = FindActivity(PlayableIn(user, result.guideId), result.activityId);
  // `PlayableIn` gives the whole catalogue for the map, so a pupil's bingo has to be turned away
  // here.
  if (result.guideId == Guide::kExploreId && !activity.OnExploreMapOf(user.role == Role::Student))
    throw kUnknownActivity;
  const int stars = StarsFor(result.hits, result.errors, activity.necessaryHits);
  const bool earnsPoints = user.role == Role::Student && result.guideId == Guide::kExploreId;
  // Must come before `AddResult`: afterwards the stored runs would already include this one, and
  // it would count twice. Other results get null points.
  const json points = earnsPoints ? PointsRecord(JigsawOf(user, activity.area), stars) : json();
  store_.AddResult(result, activity.area, stars);
  return {
      {"ExpirationGuide", false}, {"Star", stars}, {"Finished", stars > 0}, {"AttPoints", points}};
}

json Classroom::Puzzle(const Account& pupil, int area) const {
  const Jigsaw jigsaw = JigsawOf(pupil, area);
  const Jigsaw::Layout layout = store_.LayoutOf(pupil.username, area);
  json pieces = json::array();
  for (int piece = 1; piece <= jigsaw.PiecesWon(); ++piece) {
    pieces.push_back({{"Piece", piece}, {"Position", layout[piece - 1]}});
  }
  return {{"Points", jigsaw.Points()},
          {"MaxPoints", Jigsaw::kPointsPerPiece},
          {"FinishedPuzzle", jigsaw.IsComplete()},
          {"PieceContent", std::move(pieces)}};
}

// Checks everything on a copy of the layout and stores it only at the end, so a refused move
// changes nothing.
void Classroom::MovePieces(const Account& pupil, int area, const std::vector<PieceMove>& moves) {
  const int won = JigsawOf(pupil, area).PiecesWon();
  Jigsaw::Layout layout = store_.LayoutOf(pupil.username, area);
  std::set<int> moved;
  for (const auto& [piece, position] : moves) {
    // A piece must be won already and may appear only once in a request. Position 0 is allowed,
    // besides the slots from 1 to `kPieces`.
    if (piece < 1 || piece > won || position < 0 || position > Jigsaw::kPieces ||
        !moved.insert(piece).second) {
      throw kImpossibleLayout;
    }
    layout[piece - 1] = position;
  }
  // Checked after all the moves: when pieces in slots 3 and 4 swap, both are briefly in slot 4.
  // The count starts at slot 1, so several pieces may share position 0.
  for (int slot = 1; slot <= Jigsaw::kPieces; ++slot) {
    if (std::count(layout.begin(), layout.end(), slot) > 1) throw kImpossibleLayout;
  }
  store_.SetLayout(pupil.username, area, layout);
}

// The pointers lead into the seed and stay valid as long as it does.
std::vector<const Guide*> Classroom::GuidesOf(const Account& user, Right kind,
                                              std::optional<int> classId) const {
  const int ownClass = ClassOf(user, classId);
  std::vector<const Guide*> guides;
  for (const Guide& guide : seed_.guides) {
    if (guide.kind == kind && user.Has(kind) && guide.IsFor(ownClass) && CanSee(user, guide))
      guides.push_back(&guide);
  }
  return guides;
}

// An unknown guide gives `kUnknownActivity`, while one that exists but is not open to this user
// gives `kNotAllowed`. For a teacher, any of their classes will do.
const std::vector<Activity>& Classroom::PlayableIn(const Account& user, int guideId) const {
  if (guideId == Guide::kExploreId) {
    Require(user, Right::Explore);
    return seed_.activities;
  }
  for (const Guide& guide : seed_.guides) {
    if (guide.id != guideId) continue;
    Require(user, guide.kind);
    if (!CanSee(user, guide)) throw kNotAllowed;
    for (const SchoolClass& ownClass : user.classes) {
      if (guide.IsFor(ownClass.id)) return guide.activities;
    }
    throw kNotAllowed;
  }
  throw kUnknownActivity;
}

// Only runs from the explore map count, not those played through guides.
Jigsaw Classroom::JigsawOf(const Account& pupil, int area) const {
  if (pupil.role != Role::Student) throw kNotAllowed;
  if (area < 1 || area > kAreaCount) throw kNotFound;
  return Jigsaw(store_.StarsOfRuns(pupil.username, Guide::kExploreId, area));
}

}  // namespace tarovin::server
