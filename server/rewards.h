#pragma once

#include <array>
#include <vector>

namespace tarovin::server {

/// 0 for a run that ended before the necessary hits, else 3, 2 or 1 by its errors.
int StarsFor(int hits, int errors, int necessaryHits);

/// A pupil's progress on the jigsaw of one area.
class Jigsaw {
 public:
  static constexpr int kPieces = 6;
  static constexpr int kPointsPerPiece = 100;

  /// Where each piece lies, piece 1 first: 0 in the tray, else the number of its slot.
  using Layout = std::array<int, kPieces>;

  /// From the stars of every run so far.
  explicit Jigsaw(const std::vector<int>& runs);

  void AddRun(int stars);

  /// Pieces are won in the order of their numbers.
  int PiecesWon() const { return total_ / kPointsPerPiece; }
  bool IsComplete() const { return PiecesWon() == kPieces; }
  /// Points towards the next piece; the bar of a complete jigsaw stays full.
  int Points() const { return IsComplete() ? kPointsPerPiece : total_ % kPointsPerPiece; }

 private:
  int total_ = 0;
};

}  // namespace tarovin::server
