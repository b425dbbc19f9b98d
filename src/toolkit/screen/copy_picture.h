#pragma once

#include <string>

#include "engine/image.h"
#include "engine/scene.h"

namespace tarovin {

/// A new root that shows the picture of `source` just where and how large `source` shows it.
inline Image& CopyPicture(Object& source, std::string name) {
  const Image& original = *source.Get<Image>();
  Object& copy = source.Add(std::move(name), {}, source.size);
  copy.pivot = source.pivot;
  copy.SetParentInPlace(nullptr);
  Image& image = copy.Add<Image>(original.sprite);
  image.sortingOrder = original.sortingOrder;
  return image;
}

}  // namespace tarovin
