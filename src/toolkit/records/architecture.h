#pragma once

#include <string>
#include <vector>

#include "toolkit/records/field_roles.h"

// An activity described in plain values: pictures and objects are given by name.
namespace tarovin {
namespace Velko::Architecture {

inline namespace Icon {
struct ArchitectureIcon {
  bool missionOrLife = false;
  std::string name;
  int amount = 0;
  std::string sprite;
  Decimal posX;
  Decimal posY;
  bool isVertical = false;
  std::string silhouette;
  Decimal offset;  ///< From one icon of a sequence to the next.
};
}  // namespace Icon

inline namespace Feedback {
struct ArchitectureFeedBack {
  bool isCorrect = false;
  std::string name;
  Decimal time;  ///< Seconds, like all times here.
};
}  // namespace Feedback

inline namespace Activity {
struct ArchitectureAnswer {
  std::string name;
  std::string description;
  bool isCorrect = false;
  int flag = 0;
  std::string image;
  std::string myGameObject;
};

struct ArchitectureMission {
  std::string name;
  std::string description;
  std::string image;
  int flag = 0;
  std::vector<ArchitectureAnswer> Answers;
  Collections::RegisterMap registers;
  Collections::FreeUseMap freeUse;
};

struct ArchitectureLevel {
  std::string name;
  std::string description;
  std::string image;
  Decimal minTime;
  Decimal maxTime;
  int flag = 0;
  int amountOfLife = 0;
  int amountOfMission = 0;
  bool bugTest = false;
  int maxLifes = 0;
  int maxMissions = 0;
  std::vector<ArchitectureMission> Missions;
  Collections::RegisterMap registers;
  Collections::FreeUseMap freeUse;
};
}  // namespace Activity

inline namespace Json {
struct ArchitectureJson {
  std::string name;
  std::string description;
  int activityNumber = 0;
  std::vector<ArchitectureIcon> Icons;
  std::vector<ArchitectureFeedBack> FeedBacks;
  std::vector<ArchitectureLevel> Levels;
};
}  // namespace Json

struct ArchitectureForJsonList {
  std::vector<ArchitectureJson> Activities;
};

}  // namespace Velko::Architecture

struct OffLineActivityTest {
  /// A fixed sample, for trying a template without downloaded content.
  static Velko::Architecture::ArchitectureJson ReturnTestActivity();
};

}  // namespace tarovin
