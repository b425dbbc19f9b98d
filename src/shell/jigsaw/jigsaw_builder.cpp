/*
 * Prepares the jigsaw in a fixed order: the blank pieces are collected, a student's records are
 * fetched, the sprites are loaded, and then the pieces are given out. `GiveOut` serves students
 * and teachers alike, taking blanks from the front of `blanks_` and pictures from `sprites_`, so
 * `ShowPicture` has to come before it. A failed request clears the mask flag and ends `Open`
 * before a picture is set.
 */
#include "shell/jigsaw/jigsaw_builder.h"

#include <algorithm>

#include "core/data_holder.h"
#include "core/director.h"
#include "core/scenes_transitioner.h"
#include "session/failed_request.h"
#include "session/server_requester.h"
#include "shell/jigsaw/jigsaw_piece.h"

namespace tarovin {

void JigsawBuilder::OnCreate() {
  ScenesTransitioner::OnMaskCanvas()->haveToUnload = true;
  for (Object& piece : pieces->Children()) blanks_.emplace_back(piece);
}

Routine JigsawBuilder::Open() {
  const int area = MapDataHolder::Instance()->CurrentAreaId();
  std::string message;
  std::optional<DTOPuzzleResponse> puzzle;
  if (Director().IsStudent()) {
    co_await Owner().Get<ServerRequester>()->AreaPuzzleRequest(area, Into(message), Into(puzzle));
  }

  ScenesTransitioner::OnMaskCanvas()->haveToUnload = false;
  if (!message.empty()) {
    ShowFailedRequest();
    co_return;
  }
  ShowPicture(area);
  if (puzzle) SetStudentsPuzzle(*puzzle);
  if (Director().IsTeacher()) SetTeachersPuzzle();

  co_await Until([] { return Director().IsPlaying(); });
  Owner().Get<Animator>()->SetTrigger("start");
  Owner().Get<Image>()->gray = true;
}

void JigsawBuilder::ShowPicture(int area) {
  // Area 3 with `SerieId` 7 tries "Puzzles/3_7" first, and falls back to "Puzzles/3_default" if
  // that yields no sprites.
  sprites_ = LoadAllSprites(fmt::format("Puzzles/{}_{}", area, Settings().GetInt("SerieId", 0)));
  if (sprites_.empty()) sprites_ = LoadAllSprites(fmt::format("Puzzles/{}_default", area));

  const auto whole = std::find_if(sprites_.begin(), sprites_.end(),
                                  [](const Sprite& sprite) { return sprite.name == "Main"; });
  if (whole == sprites_.end()) throw Fault("area {} has no jigsaw", area);
  mold->sprite = Owner().Get<Image>()->sprite = *whole;
  // With the whole picture gone, piece n is at index n - 1, provided that the pieces were loaded
  // in their numbered order. The picture is assigned above because erasing invalidates the
  // iterator.
  sprites_.erase(whole);
}

void JigsawBuilder::SetStudentsPuzzle(const DTOPuzzleResponse& puzzleResponse) {
  // As a float, it keeps the fraction: 30 of 40 points fill 0.75 of the bar. A maximum of 0 gives
  // an empty bar instead of a division by zero, unless the puzzle is finished.
  const float most = puzzleResponse.MaxPoints;
  const float share = most > 0 ? puzzleResponse.Points / most : 0;
  puzzleBar->fillAmount = puzzleResponse.FinishedPuzzle ? 1 : share;

  // The loose pieces come first, so that they fill the tray from its start.
  auto records = puzzleResponse.PieceContent;
  // Positions 2, 0, 5, 0 become 0, 0, 2, 5. The stable partition keeps the received order within
  // both groups, and the returned iterator marks the end of the loose ones.
  const auto placed = std::stable_partition(records.begin(), records.end(),
                                            [](const auto& piece) { return piece.Position == 0; });
  LogInfo("loosePieces {}", placed - records.begin());
  LogInfo("pieces.GetChild {}", pieces->ChildCount());
  for (const DTOPieceContent& record : records) {
    // This must be asked right before each `GiveOut`, which uses up a blank and may take a slot.
    // Of two records for the same slot, the second is therefore refused and logged.
    if (Fits(record)) {
      GiveOut(record);
    } else {
      LogError("The jigsaw cannot take piece {} at position {}", record.Piece, record.Position);
    }
  }
}

void JigsawBuilder::SetTeachersPuzzle() {
  puzzleBar->fillAmount = 1;
  // The slot number doubles as the piece number, so three slots get {1, 1}, {2, 2} and {3, 3}.
  // These records skip `Fits`, so there must be at least as many blanks and piece sprites as
  // slots.
  for (int slot = 1; slot <= picturePieces->ChildCount(); ++slot) GiveOut({slot, slot});
}

bool JigsawBuilder::Fits(const DTOPieceContent& record) const {
  if (blanks_.empty() || record.Piece < 1 || record.Piece > Count(sprites_)) return false;
  if (record.Position < 0 || record.Position > picturePieces->ChildCount()) return false;
  // Position 0 means the tray and needs no slot. Position 3 is child 2, whose enabled collider
  // shows that it is free.
  return record.Position == 0 ||
         picturePieces->Child(record.Position - 1).Get<Collider>()->IsEnabled();
}

void JigsawBuilder::GiveOut(const DTOPieceContent& record) {
  // This refers to the object itself and not to the list's element, so it stays valid after the
  // erase.
  Object& piece = *At(blanks_, 0);
  blanks_.erase(blanks_.begin());
  piece.Get<Collider>()->SetEnabled(true);
  piece.Get<Image>()->sprite = At(sprites_, record.Piece - 1);
  piece.Get<JigsawPieceDataHolder>()->Data = record;
  if (record.Position == 0) return;
  piece.Get<JigsawPieceDragger>()->LayIn(
      *picturePieces->Child(record.Position - 1).Get<Collider>());
}

}  // namespace tarovin
