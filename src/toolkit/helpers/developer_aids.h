#pragma once

#include <string>

#include "engine/text.h"

// Components to put into a scene while working on it.
namespace tarovin {

/// Logs the game's state in every frame.
class GameStatusVerifier : public Component {
 protected:
  void OnUpdate() override;
};

/// Lives through scene loads, and at the key P writes the screen, at twice its resolution, into the
/// data folder.
class CapturaTela : public Component {
 public:
  /// "T05.png" for "Cena1_T05" and for "Cena1_05"; "Login.png" for "Login".
  static std::string FileNameFor(const std::string& scene);

 protected:
  void OnCreate() override { Owner().KeepThroughLoads(); }
  void OnUpdate() override;
};

/// Keeps a smoothed frame time and rate.
class FPS : public Component {
 public:
  float deltaTime = 0;
  float ms = 0;
  float fps = 0;
  /// A text for whoever shows the figures; the meter itself leaves it alone.
  Ref<Text> t_fps;

 protected:
  void OnUpdate() override;
};

}  // namespace tarovin
