#pragma once

#include <vector>

#include "core/roles/role.h"
#include "engine/audio_source.h"

namespace tarovin {

/// The framework's effects. Each value is also the index of its clip.
enum class SonsFX { Acerto, Erro, Clique, Finalizacao };

/// Found on the object tagged "ControleMusica". Effects heed the sound switch, and music its own.
struct IControleMusicaGlobal : virtual Role {
  virtual void PausarFX(SonsFX tipo) = 0;
  virtual void PausarFX(int index) = 0;
  virtual void PauseMusica() = 0;
  virtual void PlayMusica() = 0;
  /// These two cut the effect that is playing; a one-shot plays over it.
  virtual void TocarFX(SonsFX tipo) = 0;
  virtual void TocarFX(int index) = 0;
  virtual void TocarFXOneShot(int index) = 0;
};

/// The app's one player of music and effects. It keeps its object through scene loads.
class ControleMusicaGlobal : public Component, public IControleMusicaGlobal {
 public:
  using SonsFX = tarovin::SonsFX;
  static constexpr const char* kTag = "ControleMusica";

  /// The player that was created last.
  static Ref<ControleMusicaGlobal> musicManager();

  Ref<AudioSource> asMusic;
  Ref<AudioSource> asFX;
  /// The four `SonsFX`, then the memory game's reveal and card turn.
  std::vector<AudioClip> arrayFX;

  void PausarFX(SonsFX tipo) override { PausarFX(static_cast<int>(tipo)); }
  void PausarFX(int index) override;
  void PauseMusica() override;
  void PlayMusica() override;
  void TocarFX(SonsFX tipo) override { TocarFX(static_cast<int>(tipo)); }
  void TocarFX(int index) override;
  void TocarFXOneShot(int index) override;

 protected:
  void OnCreate() override;

 private:
  bool EffectsAreOn() const;
};

/// The player, found by its tag.
Ref<IControleMusicaGlobal> MusicPlayer();

/// When it is created, makes the player from `ctlMusic` unless there is one.
class MusicActivator : public Component {
 public:
  Prefab ctlMusic;

 protected:
  void OnCreate() override;
};

}  // namespace tarovin
