#pragma once

#include "engine/controls.h"
#include "scenes/kit/activity_frame.h"
#include "templates/other/logic/dealing.h"

namespace tarovin {

/// What the logic grid and the food chain share: a setting, a tray and a grid whose layouts are yet
/// to be added, the filler, the manager and its runtime, and the confirm button.
class TrayBoard {
 public:
  /// Each side has a layout for each of these, under that number.
  static constexpr int kSizes[] = {3, 4};

  /// The activity's "setting" is a picture in "Props/`propFolder`".
  TrayBoard(SceneBuilder& scene, const ActivityEntry& activity, const std::string& propFolder);

  /// Hidden until a mission asks for it.
  static Object& AddLayout(Object& side, int number, Vec2 at);
  /// Lets `tile` show an item's picture and take presses. Its text is the caller's to add.
  static void MakePlace(const kit::Tile& tile, bool captioned);

  /// Has the confirm button start a new `T`, which also vouches for every deal.
  template <class T>
  T& AddCheck() const {
    T& check = confirm.Owner().Add<T>();
    confirm.onClick.Add(check, &T::Check);
    filler.rules = check;
    return check;
  }

  const kit::Frame frame;
  Object& setting;
  Object& trays;
  Object& grids;
  Game::LogicSprite::FillContentSprite& filler;
  Button& confirm;
};

}  // namespace tarovin
