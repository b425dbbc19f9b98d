#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/resources.h"

namespace tarovin {

/// A scene's own clips, by name.
class Velko_AudioManager : public Component {
 public:
  struct MeuAudio {
    std::string nome;
    AudioClip audio;

    const std::string& GetNome() const { return nome; }
    const AudioClip& GetAudio() const { return audio; }
  };

  std::vector<MeuAudio> meusAudios;

  void CreateDictionary() {
    todosAudios_.clear();
    for (const MeuAudio& entry : meusAudios) todosAudios_.emplace(entry.nome, entry.audio);
  }

  /// Empty for a name that it does not have.
  AudioClip GetAudioClip(const std::string& nome) const {
    return todosAudios_.contains(nome) ? todosAudios_.at(nome) : AudioClip{};
  }

 protected:
  void OnCreate() override { CreateDictionary(); }

 private:
  std::map<std::string, AudioClip> todosAudios_;
};

}  // namespace tarovin
