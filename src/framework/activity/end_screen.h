#pragma once

#include <string>

#include "core/wire_records.h"
#include "engine/renderer.h"

namespace tarovin {

/// Where the template of an end screen is kept. Its host is a mascot, or the guides.
inline std::string EndScreenPath(const std::string& host) {
  return "FinalizationPrefabs/" + host + "sFinalizationCanvas";
}
inline constexpr const char* kGuidesHost = "Guide";

/// The end screen: it lights the stars, fills a pupil's jigsaw bar, and offers the two ways out.
/// The animator on its object has the triggers "initiateFinalization", "initiatePuzzleBar",
/// "wonPiece" and "initiateMenu".
class GameFinalizer : public Component {
 public:
  /// Its children are the star slots, and child 0 of each is the lit star.
  Ref<Object> stars;
  /// Its parent is the whole bar.
  Ref<Renderer> puzzleBarFiller;

  void SetFinalizationCanvas(const DTOLogResponse& response) {
    Launch(CallCanvasAnimations(response));
  }
  Routine CallCanvasAnimations(DTOLogResponse response);
  Routine FillPuzzleBar(DTOJigsawPoints points);

  /// Back to the list, or on to the area's jigsaw. Only the first press of either counts.
  void CallFinalization(Ref<Object> button);
  void CallPuzzle(Ref<Object> button);

 private:
  Routine FillTo(float target);
  void Leave(Ref<Object> button, const std::string& scene);
  void Fire(const char* trigger);

  bool hasCalled_ = false;
};

}  // namespace tarovin
