#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The records that the backend, the hub and the hosting page exchange with the app. Their members'
// names are the JSON keys.
namespace tarovin {

/// A record that a list and a selection from it both refer to, so that both see it change.
template <class T>
using Shared = std::shared_ptr<T>;

namespace Zuno::WebApi::DTOs::Authentication {

struct DTOLoginRequest {
  std::optional<std::string> Username;
  std::optional<std::string> Password;
};

struct DTOHubLoginRequest {
  std::optional<std::string> Username;
  std::optional<std::string> Slug;
  std::optional<std::string> Password;
};

struct DTOErrorMessage {
  std::string Message;
};

/// The claims in a token's middle part.
struct DTOLoginResponse {
  std::string Name;
  std::optional<std::string> Role;
  int EducationSystemId = 0;
  std::vector<bool> Permissions;
  std::string Idioms;  ///< The JSON text of a list of language ids.
  int SerieId = 0;
  std::string Classes;  ///< The JSON text of a list of `DTOClass`.
};

}  // namespace Zuno::WebApi::DTOs::Authentication

struct DTOLoginToken {
  std::string Token;
};

struct DTOUserPermissions {
  bool HasExplore = false;
  bool HasGuide = false;
  bool HasBook = false;
  bool HasOndrel = false;
  bool HasTTS = false;
};

struct DTOClass {
  int Id = 0;
  std::string Name;
  int SerieId = 0;
};

struct DTOHubTenants {
  std::string Name;
  std::string Slug;
};

struct DTOApplicationVersion {
  int Version = 0;  ///< 0 means maintenance.
  bool Required = false;
  std::string Message;  ///< The JSON text of a `DTOUpdateContent`.
};

struct DTOUpdateScreenLabels {
  std::string Message;
  std::string ButtonLabel;
};

struct DTOUpdateContent {
  std::optional<DTOUpdateScreenLabels> Ptbr;
  std::optional<DTOUpdateScreenLabels> En;
};

struct DTOAssetBundleVersion {
  int Version = 0;
};

struct DTOEducationSystemLogoInfo {
  int Version = 0;
  int EducationSystemId = 0;
  std::string UrlImage;
};

struct DTOActivityContent {
  int ActivityId = 0;
  int ActivityNumber = 0;  ///< Names its scenes, its content and its card.
  std::string ActivityName;
  int NecessaryHits = 0;
  int Life = 0;
  int Star = 0;
};

struct DTOAreaContent {
  int AreaId = 0;
  std::vector<Shared<DTOActivityContent>> ActivityContent;
};

struct DTOActivitiesResponse {
  std::vector<Shared<DTOAreaContent>> AreaContent;
};

struct DTOGuideActivityContent {
  int ActivityId = 0;
  int ActivityNumber = 0;
  std::string ActivityName;
  int NecessaryHits = 0;
  int Life = 0;
  bool Finished = false;
};

struct DTOGuideContent {
  int Id = 0;
  std::string Name;
  bool Sequential = false;
  int GuideCategoryId = 0;  ///< 1: each pupil alone. 2: the class together.
  std::vector<Shared<DTOGuideActivityContent>> ActivityContent;
};

struct DTOGuidesResponse {
  std::vector<Shared<DTOGuideContent>> GuidesContent;
};

struct DTOGuidesAmount {
  int Teacher = 0;
  int Book = 0;
  int Ondrel = 0;
};

struct DTOLog {
  int GuideId = 0;
  int ActivityId = 0;
  int Hits = 0;
  int Errors = 0;
  std::int64_t TotalTime = 0;  ///< Whole seconds, the paused ones included.
  std::int64_t PausedTime = 0;
};

struct DTOJigsawPoints {
  bool WonPiece = false;
  float PreviousPoints = 0;
  float Points = 0;
  float MaxPoints = 0;
};

struct DTOLogResponse {
  bool ExpirationGuide = false;
  int Star = 0;
  bool Finished = false;
  std::optional<DTOJigsawPoints> AttPoints;
};

struct DTOPieceContent {
  int Piece = 0;
  int Position = 0;  ///< 0: loose in the tray.
};

struct DTOPuzzleResponse {
  float Points = 0;
  float MaxPoints = 0;
  bool FinishedPuzzle = false;
  std::vector<DTOPieceContent> PieceContent;
};

struct DTOTeacherWebGLActivityContent {
  Shared<DTOActivityContent> ActivityContent;
  std::string Token;
};

}  // namespace tarovin
