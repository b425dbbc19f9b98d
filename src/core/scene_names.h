#pragma once

#include <array>
#include <string>

#include "engine/fault.h"

// How the scenes of the areas and the activities are named.
namespace tarovin {

/// The mascots of the areas 1 to 8.
inline constexpr std::array kMascots{"Dorina", "Tubiz", "Oradio", "Pimpo",
                                     "Solfe",  "Ivra",  "Jussa",  "Bamfo"};
inline constexpr int kAreaCount = static_cast<int>(kMascots.size());

inline std::string MascotOf(int areaId) { return At(kMascots, areaId - 1); }
inline std::string ActivityListScene(int areaId) { return MascotOf(areaId) + "sActivitySelection"; }
inline std::string JigsawScene(int areaId) { return MascotOf(areaId) + "sJigsawPuzzleBuilder"; }

/// An activity's number as scenes, cards and content write it: "07", "12".
inline std::string ActivityDigits(int number) { return fmt::format("{:02}", number); }

/// "Inicio1_T07"; without the "T" it leads to a pupil's bingo card.
inline std::string LoaderScene(int number, bool pupilsCard = false) {
  return (pupilsCard ? "Inicio1_" : "Inicio1_T") + ActivityDigits(number);
}

/// The name and the tag of the object that lives from an activity's loader scene until the activity
/// is left. Whoever leaves destroys it.
inline constexpr const char* kActivityRoot = "PaiControleAtividade";

}  // namespace tarovin
