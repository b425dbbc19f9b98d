#pragma once

#include <string>
#include <vector>

#include "scenes/kit/activity_frame.h"
#include "templates/choice/option/collector.h"

namespace tarovin {

/// Where the option tiles lie on the board, and how large they are.
struct OptionGrid {
  Vec2 at;
  Vec2 tile;
  int count = 4;
  int columns = 4;
  Vec2 gap{36, 40};
  kit::Tile::Look look = kit::Tile::Look::Light;
};

/// Whether a tile shows its picture's name below it.
enum class OptionCaption { None, Below };

/// To the right of a stand.
inline constexpr OptionGrid kSquareOfOptions{{360, 6}, {320, 340}, 4, 2};
/// Under a wide question.
inline constexpr OptionGrid kRowOfOptions{{0, -196}, {316, 324}};

/// What the choose-the-option scenes are put together from: the activity's frame, "Question" and
/// "Answers", to which a variant adds a board, a table and its rules.
class OptionLayout {
 public:
  OptionLayout(SceneBuilder& builder, const ActivityEntry& entry);

  SceneBuilder& scene;
  const ActivityEntry& activity;
  const kit::Frame frame;
  /// The only child of "QuestionBox".
  Object& question;
  Object& answers;

  /// Draws the question's prop: "Props/Questions/" and the option "prop", or else `fallback`.
  Object& Prop(const std::string& fallback, Vec2 at, Vec2 size) const;
  /// A prop on the left half of the board. The result is the place in its window for the question.
  Object& Stand(const std::string& fallback) const;
  /// The question's picture on a stand, with its name under it if the option "caption" is set.
  Image& PictureOnStand(const std::string& fallback) const;
  /// A word on a sign, read aloud when pressed, beside the option "picture" if there is one.
  Text& WordSign(float y, kit::Tile::Look look = kit::Tile::Look::Sign) const;

  std::vector<kit::Tile> Tiles(const OptionGrid& grid) const;
  /// Tiles with a table and selectors, ready to be filled.
  void TextTable(const OptionGrid& grid, float fontSize) const;
  void NamedPictureTable(const OptionGrid& grid, OptionCaption caption) const;
  /// With `graying`, the chosen picture turns gray.
  void PictureTable(const OptionGrid& grid, OptionCaption caption, bool graying = false) const;

  /// An empty text on a disc at the tile's upper left corner.
  Text& CornerNumber(const kit::Tile& tile) const;

  template <class Filler, class Checker, class Holder = Game::ChooseOptions::Collector>
  Checker& Rules() const {
    scene.Add("Collector").Add<Holder>();
    return Judging<Filler, Checker>();
  }

  /// The same, for a scene that adds its own "Collector".
  template <class Filler, class Checker>
  Checker& Judging() const {
    scene.Add("FillContent").Add<Filler>();
    auto& checker = scene.Add("CheckContent").Add<Checker>();
    checker.feedback = frame.feedback;
    return checker;
  }

 private:
  /// The tile's picture, and the caption that follows the name of its object.
  Image& CaptionedPicture(const kit::Tile& tile, OptionCaption caption) const;
};

/// Make `tile` the option that `picture` or `text` shows. They come last, for the marker is on top.
void OfferPicture(const kit::Tile& tile, Image& picture);
void OfferText(const kit::Tile& tile, Text& text);

}  // namespace tarovin
