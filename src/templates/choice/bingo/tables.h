#pragma once

#include <string>
#include <vector>

#include "core/roles/list_roles.h"
#include "engine/image.h"
#include "engine/text.h"

// Tables show everything called so far. Item i goes to slot i and nothing is ever cleared, so a
// table needs as many slots as its pool has elements.
namespace tarovin {
namespace Game::Bingo {

/// Tints each image, and turns the frame around it, its parent, light gray.
class TableColorImage : public Component, public ISetColorList {
 public:
  std::vector<Ref<Image>> m_Image;

  void SetColorList(const std::vector<Color>& list, const std::vector<std::string>& names) final;

 protected:
  /// What else changes when a slot gets its color.
  virtual void Uncover(int slot);
};

/// Shows each picture, and names its object after the picture's text.
class TableImage : public Component, public ISetSpriteList {
 public:
  std::vector<Ref<Image>> m_image;

  void SetSpriteList(const std::vector<SpriteWithString>& list) override;
};

/// The same, for hidden pictures that take the place of question marks.
class TableTwoImage : public TableImage {
 public:
  std::vector<Ref<Image>> m_interrogation;

  void SetSpriteList(const std::vector<SpriteWithString>& list) override;
};

class TableString : public Component, public ISetStringList {
 public:
  std::vector<Ref<Text>> m_String;

  void SetStringList(const std::vector<std::string>& list) override;
};

}  // namespace Game::Bingo

/// A balloon on its board takes the place of a question mark and of the frame around that.
class TableColorImageBallon : public Game::Bingo::TableColorImage {
 public:
  std::vector<Ref<Object>> m_Interrogation;
  std::vector<Ref<Object>> m_BallonBoard;

 protected:
  void Uncover(int slot) override;
};

/// A splash on its background takes the place of a question mark.
class TableColorImageSpalsh : public Game::Bingo::TableColorImage {
 public:
  std::vector<Ref<Renderer>> m_ImageBack;
  std::vector<Ref<Object>> m_Interrogation;

 protected:
  void Uncover(int slot) override;
};

}  // namespace tarovin
