#pragma once

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/text.h"
#include "framework/content/level_model.h"
#include "framework/content/level_sources.h"

// Aids for making an activity's content.
namespace tarovin {

/// An activity document on its way out. It carries no flags, and leaves out absent pictures and
/// empty lists.
struct Velko_EstruturaJson : Velko_EstrutAtv {
  static Velko_EstrutAtv::Round Export(const Velko_EstruturaNiveis::Round& round);

  static std::string ToJson(const Velko_EstrutAtv::Round& round);
  std::string ToJson() const;
};

/// Logs the levels that were authored on `estrutura` as a document, ready to be stored as content.
class Velko_Estrutura2Json : public Component {
 public:
  Ref<Object> estrutura;
  std::vector<Velko_EstrutAtv::Round> Round;

  void teste();

 protected:
  void OnStart() override { teste(); }
};

/// A spare set of picture lists, which a level is never built from.
struct Velko_EstrutObjSprite : Component {
  std::vector<SpriteForLevel> RoundsSprites;
};

/// The parts of a question board, for a template to find in one place.
struct Velko_SceneManager : Component {
  Ref<Image> backGround;
  Ref<Text> pc_question;
  Ref<Image> pc_option;
  std::vector<Ref<Image>> pc_options;
};

/// Sorts pictures into levels, missions and answers by their names: one with "_d_" starts a level,
/// "cat_m_0" adds a mission to level 0, and "fish_r_0-2" an answer to that level's mission 2.
class Velko_Sprites : public Component {
 public:
  std::vector<SpriteForLevel> spritesForJson;

  /// Starts over with the built-in pictures of the active scene's activity, if it has any.
  bool hasSprInResources();
  /// A picture that comes before its level or mission is a `Fault`.
  void instantiateSpritesForJson(const std::vector<Sprite>& allSprites);
};

}  // namespace tarovin
