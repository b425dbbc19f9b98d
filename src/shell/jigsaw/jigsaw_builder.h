#pragma once

#include <optional>
#include <vector>

#include "core/wire_records.h"
#include "engine/image.h"
#include "engine/scene.h"

namespace tarovin {

/// Sets the current area's jigsaw up behind the mask: a pupil's from the backend, a teacher's with
/// every piece in place. Its object shows the whole picture, which gives way to the mold when the
/// game plays, and carries an animator with the trigger "start" and a requester.
class JigsawBuilder : public Component {
 public:
  /// The parent of the slots.
  Ref<Object> picturePieces;
  /// The tray. Its children are blank pieces whose colliders are disabled.
  Ref<Object> pieces;
  Ref<Image> mold;
  Ref<Renderer> puzzleBar;

 protected:
  void OnCreate() override;
  void OnStart() override { Launch(Open()); }

 private:
  Routine Open();
  void ShowPicture(int area);
  void SetStudentsPuzzle(const DTOPuzzleResponse& puzzleResponse);
  void SetTeachersPuzzle();
  /// Whether the screen has that piece and a free place for it.
  bool Fits(const DTOPieceContent& record) const;
  /// Makes the next blank piece this one, and lays it in its slot if it has one.
  void GiveOut(const DTOPieceContent& record);

  std::vector<Sprite> sprites_;
  std::vector<Ref<Object>> blanks_;
};

}  // namespace tarovin
