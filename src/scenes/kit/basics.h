#pragma once

#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "scenes/theme.h"

// The kit that every screen is assembled from. A function adds one child to `parent`, centered at
// `at`, and gives back the part of it that its caller will want to adjust or bind.
namespace tarovin::kit {

using theme::Palette;

/// The first step of every screen: the 16:9 view, the picture "Backdrops/`backdrop`" behind it,
/// and bars of its color, or a frame on 4:3 phones and tablets, around it.
void Screen(SceneBuilder& scene, const std::string& backdrop);

/// Throws a `Fault` when `path` names no picture. An empty path gives an image to be filled later.
Image& Picture(Object& parent, const std::string& path, Vec2 at, Vec2 size);
/// "Icons/`icon`" in one color.
Image& Icon(Object& parent, const std::string& icon, Vec2 at, float size, Color color = kWhite);

enum class Pose { Idle, Happy, Encouraging };
Sprite MascotSprite(int areaId, Pose pose);
Image& Mascot(Object& parent, int areaId, Pose pose, Vec2 at, float size);

struct TextStyle {
  float size = 52;
  Color color = theme::kInk;
  /// `Font::Reading` for whatever a pupil is asked to read.
  Font font = Font::Interface;
  Align align = Align::Center;
};

/// A text that wraps in `size` and shrinks, though never below what a child can read.
Text& Label(Object& parent, const std::string& name, Vec2 at, Vec2 size,
            const TextStyle& style = {});
/// The same on `object` itself, for a tile that keeps its word on the very object that is pressed.
Text& WriteOn(Object& object, const TextStyle& style);
/// A label that shows the interface text `key` in whatever the language is.
Text& Localized(Object& parent, const std::string& key, Vec2 at, Vec2 size,
                const TextStyle& style = {});

/// A sheet of paper with a colored rim, to put other things on.
Object& Panel(Object& parent, const std::string& name, Vec2 at, Vec2 size, const Palette& palette);
/// A translucent tray that calms the backdrop behind a group of tiles.
Object& Tray(Object& parent, const std::string& name, Vec2 at, Vec2 size);
/// A pill in the palette's deep color, for a white text.
Object& Ribbon(Object& parent, const std::string& name, Vec2 at, Vec2 size, const Palette& palette);
/// Paints `object` as the outline of a rounded rectangle.
void Ring(Object& object, float radius, float width, Color color);
/// A flat disc with an icon: the mark on a tile's corner.
Object& Badge(Object& parent, const std::string& name, const std::string& icon, Vec2 at, float size,
              Color fill = theme::kAccent, Color ink = theme::kInk);
/// A hidden object of that size, for what scales its pictures to a reference.
Object& Reference(Object& parent, Vec2 size);
/// The screen's title, in the middle of the top bar, from the interface text `key`.
Text& Title(SceneBuilder& scene, const std::string& key, const Palette& palette, float width = 900);
/// The same for one of several panels that take turns on a screen.
Text& Title(Object& parent, const std::string& key, const Palette& palette, float width = 900);

/// The track of a progress bar. The result is its filling, which starts out full: drive its
/// `fillAmount`, or the x scale of its object, whose pivot is the left end.
Box& ProgressBar(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color);

/// A loading icon that turns for as long as it is shown.
Object& Spinner(Object& parent, const std::string& name, Vec2 at, float size, Color color);

/// The centers of `count` cells, row by row, around the origin. A short last row is centered too.
std::vector<Vec2> Grid(int count, int columns, Vec2 cell, Vec2 gap);
/// The size at which that many cells, with their gaps, fill `room`.
Vec2 CellSize(Vec2 room, int columns, int rows, Vec2 gap);

}  // namespace tarovin::kit
