#pragma once

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/physics.h"
#include "engine/scene.h"

// Components that do one small thing for their object.
namespace tarovin {

/// Gives its object a tag when it is created, and goes.
class SelfTag : public Component {
 public:
  std::string tag;

 protected:
  void OnCreate() override;
};

/// A coin that can be picked up.
class ControllerCoin : public Component {
 public:
  Prefab animationPrefab;

  /// Leaves the effect in its place and hides.
  void Off();
};

/// Switches colliders on whenever it is shown.
class AtivarBotoesEnable : public Component {
 public:
  std::vector<Ref<Collider>> botoes;

 protected:
  void OnEnable() override;
};

/// Puts its object's renderer above everything else of its sorting layer.
class SetSortingLayer : public Component {
 protected:
  void OnStart() override { Owner().Get<Renderer>()->sortingOrder = 9999; }
};

/// Sorts its object's renderer like its parent's.
class SameLayerAndOrder : public Component {
 protected:
  void OnStart() override;
};

/// Fills a box from one color at its top to another at its bottom.
class ChangeColorGradient : public Component {
 public:
  /// When empty, the box on its own object.
  Ref<Box> render;
  Color gradientTopColor = kWhite;
  Color gradientBottomColor = kWhite;

  void GradientTopColor(Color color);
  void GradientBottomColor(Color color);

 protected:
  void OnCreate() override { Apply(); }

 private:
  void Apply();
};

/// Switches the menu bar on "MenuCanvas", if one there plays `IBarraMenu`.
struct ControllerMenu {
  static void DisableMenu();
  static void EnableMenu();
};

/// The categories that a list of activities could be filtered by.
struct Enums {
  enum class TypesCategoryFilter { Bingo = 1, Todos };
  enum class YearCategoryFilter { TresAnos = 3, QuatroAnos, CincoAnos };
};

}  // namespace tarovin
