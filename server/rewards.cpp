#include "server/rewards.h"

#include <algorithm>

namespace tarovin::server {
namespace {

/// Any finished run is worth half a piece, so that a pupil who struggles is rewarded too.
constexpr std::array kPointsByStars = {0, 50, 60, 70};

}  // namespace

int StarsFor(int hits, int errors, int necessaryHits) {
  if (hits < necessaryHits) return 0;
  if (errors == 0) return 3;
  return errors <= 2 ? 2 : 1;
}

Jigsaw::Jigsaw(const std::vector<int>& runs) {
  for (int stars : runs) AddRun(stars);
}

void Jigsaw::AddRun(int stars) {
  total_ = std::min(total_ + kPointsByStars.at(stars), kPieces * kPointsPerPiece);
}

}  // namespace tarovin::server
