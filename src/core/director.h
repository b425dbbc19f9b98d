#pragma once

#include "engine/services.h"

namespace tarovin {

enum class GameState { Play, Pause, Stop };
enum class GameType { Teacher, Student };

/// The state of the game, which doubles as the app's input lock, and the kind of user logged in.
///
/// Screens and boards take presses only while the game plays. A checker pauses before it judges,
/// and the feedback or the next mission starts play again. A popup that pauses keeps the state in
/// `PreviousGameState` and restores it. Only a scene transition, a lost connection and the download
/// of another language stop the game.
class Velko_Director {
 public:
  static Velko_Director& Instance() { return ClassState<Velko_Director>(); }

  explicit Velko_Director(tarovin::GameState initState = GameState::Stop) : GameState(initState) {}

  tarovin::GameState GameState;
  tarovin::GameType GameType = GameType::Teacher;
  tarovin::GameState PreviousGameState = GameState::Play;

  void SwapGameState(tarovin::GameState state) { GameState = state; }
  void StartGame() { GameState = GameState::Play; }
  void PauseGame() { GameState = GameState::Pause; }
  void StopGame() { GameState = GameState::Stop; }
  void SetToPreviousGameState() { GameState = PreviousGameState; }

  bool IsPlaying() const { return GameState == GameState::Play; }
  bool IsPaused() const { return GameState == GameState::Pause; }
  bool IsStopped() const { return GameState == GameState::Stop; }

  void SwapGameType(tarovin::GameType type) { GameType = type; }
  bool IsTeacher() const { return GameType == GameType::Teacher; }
  bool IsStudent() const { return GameType == GameType::Student; }
};

inline Velko_Director& Director() { return Velko_Director::Instance(); }

}  // namespace tarovin
