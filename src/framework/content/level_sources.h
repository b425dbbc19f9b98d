#pragma once

#include <optional>
#include <vector>

#include "engine/resources.h"
#include "framework/content/document.h"

// What a level is built from: the document's texts, and the pictures and object templates that the
// loader scene supplies. All of these sit on the activity root.
namespace tarovin {

struct SpriteForMission {
  Sprite pergunta;
  std::vector<Sprite> respostas;
};

struct SpriteForLevel {
  Sprite descricaoDoNivelSprite;
  /// One entry for each mission of the document, or none at all.
  std::vector<std::optional<SpriteForMission>> listOfMissions;
};

struct Velko_EstrutSprites : Component {
  std::vector<SpriteForLevel> RoundsSprites;

  std::vector<SpriteForLevel> initAndCreate() const { return RoundsSprites; }
  /// The built-in pictures of the activity that the active scene belongs to.
  static std::vector<Sprite> spriteFromResources();
};

/// Optional: object templates that every mission gets for its answers.
struct Velko_EstrutPrefabs : Component {
  std::vector<Prefab> EstrutPrefabs;
};

/// Holds the fetched document with the scene's lists, on a child of the root.
struct Velko_EstrutGameObject : Component {
  std::vector<SpriteForLevel> EstrutSpritesRounds;
  std::vector<Velko_EstrutAtv::Round> EstrutAtvRounds;
  std::vector<Prefab> prefabs;
};

/// Gathers the sources of the activity that the active scene's name stands for, once.
class Velko_EstrutObjeto : public Component {
 public:
  Routine init();
  Routine createObj();
  /// Leaves a marker under the root that says the holder could not be made.
  static Object& createObjError();

  Ref<Velko_EstrutGameObject> getEstrut() const;
  const SpriteForLevel& getEstrutSprites(int level) const;
  const Velko_EstrutAtv::Round& getEstrutAtv(int level) const;
  const std::vector<Prefab>& getEstrutPrefabs() const { return getEstrut()->prefabs; }
  bool hasEstrutSprites() const;
  bool hasEstrutPrefabs() const;

 private:
  Ref<Object> estrutGameObject_;
};

}  // namespace tarovin
