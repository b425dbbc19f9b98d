#include "toolkit/helpers/ui_setup.h"

namespace tarovin::Velko_GM {
namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kUnscaled{1, 1};

}  // namespace

bool _isCanvasObj(Ref<Object> object) { return object && object->size != Vec2{}; }

void SetParent(Object& object, Object& parent, Vec2 localPosition) {
  object.SetParentInPlace(parent);
  object.layer = parent.layer;
  if (_isCanvasObj(object)) resetRectTransform(object).position = localPosition;
}

void SetParentNewObj(Object& object, Object& parent, Vec2 localPosition) {
  object.size = object.size * object.scale;
  SetParent(object, parent, localPosition);
}

Object& resetRectTransform(Object& rect) {
  rect.scale = kUnscaled;
  return rect;
}

Object& _setRectTransform(Object& rect, Vec2 size, Vec2 pivot, Vec2 scale) {
  rect.size = size;
  rect.pivot = pivot;
  rect.scale = scale;
  return rect;
}

Object& _setRectTransform(Object& rect, Vec2 size, Vec2 scale) {
  return _setRectTransform(rect, size, kCenter, scale);
}

Object& _setRectTransform(Object& rect) {
  return _setRectTransform(rect, rect.size * rect.scale, kUnscaled);
}

Object& _setRectTransform(Object& rect, const std::map<std::string, Vec2>& values,
                          const std::map<std::string, bool>& use) {
  return _setRectTransform(rect, rect.size, use.at("pivot") ? values.at("pivot") : rect.pivot,
                           use.at("localScale") ? values.at("localScale") : kUnscaled);
}

std::map<std::string, Vec2> RectTransformDefault() {
  return {{"pivot", kCenter}, {"localScale", kUnscaled}};
}

Image& _setImage(Image& image, const Sprite& sprite, std::optional<Color> color) {
  image.sprite = sprite;
  image.color = color.value_or(image.color);
  return image;
}

void resizeMeByLimits(Image& image) {
  if (!image.sprite) return;
  Vec2& box = image.Owner().size;
  const Vec2 native = image.sprite.pixels;
  box = native * std::min(box.x / native.x, box.y / native.y);
}

void resizeMeByLimits(Image& image, Vec2 defaultSize) {
  if (defaultSize == Vec2{}) return;
  image.Owner().size = defaultSize;
  resizeMeByLimits(image);
}

Object& sprite2canvas(Object& parent) {
  for (const auto& image : parent.GetAll<Image>()) {
    Object& object = image->Owner();
    if (_isCanvasObj(object)) continue;
    const Vec2 pixels = image->sprite.pixels * object.scale;
    _setRectTransform(object, {std::floor(pixels.x), std::floor(pixels.y)}, kUnscaled);
    object.layer = "UI";
    object.position = {};
  }
  return parent;
}

Text& _setText(Text& target, std::string text, const TextAttributes& attributes) {
  target.text = std::move(text);
  target.fontSize = attributes.fontSize;
  target.color = attributes.color;
  target.font = attributes.font;
  target.lineSpacing = attributes.lineSpacing > 0 ? attributes.lineSpacing : 1;
  target.align = attributes.align;
  target.verticalAlign = attributes.verticalAlign;
  target.wraps = attributes.wraps;
  return target;
}

Ref<Object> _shadowText(Ref<Text> text, Color color) {
  if (!text || !_isCanvasObj(text->Owner())) return {};
  if (auto shadow = text->Owner().FindChild("Shadow")) {
    shadow->Get<Text>()->text = text->text;
    return shadow;
  }
  Object& shadow = _instantiateWithComponent<Text>("Shadow", text->Owner(), {-1.5f, -1.5f});
  shadow.size = text->Owner().size;
  _setText(*shadow.Get<Text>(), text->text, {text->fontSize, color});
  return shadow;
}

bool _myChildHasText(const Object& object) {
  const auto child = object.FindChild("Text");
  return child && _ownText(*child);
}

bool _myChildHasImage(const Object& object) {
  const auto child = object.FindChild("Image");
  return child && _ownImage(*child);
}

}  // namespace tarovin::Velko_GM
