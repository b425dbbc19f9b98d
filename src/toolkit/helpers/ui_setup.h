#pragma once

#include <map>
#include <string>

#include "engine/image.h"
#include "engine/scene.h"
#include "engine/text.h"

// Setting up rectangles, pictures and texts while the app runs.
namespace tarovin::Velko_GM {

/// The size of a rectangle that nobody has sized.
inline constexpr Vec2 kDefaultRectangle{100, 100};

/// Whether it exists and has a rectangle.
bool _isCanvasObj(Ref<Object> object);

/// Makes `object` a child of `parent`, on its layer. One with a rectangle gets the scale 1 and the
/// given place; one without stays where it is seen.
void SetParent(Object& object, Object& parent, Vec2 localPosition);
inline void SetParent(Object& object, Object& parent) {
  SetParent(object, parent, object.position);
}
/// The same, with the scale moved into the size first.
void SetParentNewObj(Object& object, Object& parent, Vec2 localPosition);

Object& resetRectTransform(Object& rect);
Object& _setRectTransform(Object& rect, Vec2 size, Vec2 pivot, Vec2 scale);
/// These two center the pivot; the second moves the scale into the size.
Object& _setRectTransform(Object& rect, Vec2 size, Vec2 scale);
Object& _setRectTransform(Object& rect);
/// Takes "pivot" and "localScale" from `values` where `use` says so. Otherwise the pivot stays and
/// the scale becomes 1.
Object& _setRectTransform(Object& rect, const std::map<std::string, Vec2>& values,
                          const std::map<std::string, bool>& use);
std::map<std::string, Vec2> RectTransformDefault();

template <class T>
T& _addComponent(Object& object) {
  object.Add<T>();
  return *object.Get<T>();
}

template <class T>
Object& _instantiateWithComponent(const std::string& name, Ref<Object> parent = nullptr,
                                  Vec2 localPosition = {}) {
  Object& object = NewObject(name);
  object.size = kDefaultRectangle;
  if (parent) SetParentNewObj(object, *parent, localPosition);
  _setRectTransform(object).Add<T>();
  return object;
}

Image& _setImage(Image& image, const Sprite& sprite, std::optional<Color> color = std::nullopt);
/// Shrinks the image's rectangle to what its picture covers when it is fitted into it.
void resizeMeByLimits(Image& image);
/// The same within `defaultSize`, unless that is (0, 0).
void resizeMeByLimits(Image& image, Vec2 defaultSize);
/// Gives every picture shown on and below `parent` a rectangle in pixels on the layer "UI".
Object& sprite2canvas(Object& parent);

/// The font of texts that are set up here, whatever the name.
inline Font getFont(const std::string& /*name*/ = "") { return Font::Interface; }

/// The defaults are those of `TextDefault`.
struct TextAttributes {
  float fontSize = 30;
  Color color = kBlack;
  Font font = getFont();
  float lineSpacing = 1;  ///< 0 or less counts as 1.
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wraps = false;
};

Text& _setText(Text& target, std::string text, const TextAttributes& attributes = {});
inline Text& TextDefault(Text& target) { return _setText(target, ""); }
/// The child "Shadow", which repeats the text a little lower and to the left. It is made on the
/// first call and brought up to date on later ones.
Ref<Object> _shadowText(Ref<Text> text, Color color);

inline bool _ownText(const Object& object) { return static_cast<bool>(object.Get<Text>()); }
inline bool _ownImage(const Object& object) { return static_cast<bool>(object.Get<Image>()); }
/// Whether the child "Text", or "Image", is there and is what its name says.
bool _myChildHasText(const Object& object);
bool _myChildHasImage(const Object& object);

}  // namespace tarovin::Velko_GM
