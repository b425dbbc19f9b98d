#pragma once

#include "engine/image.h"
#include "engine/text.h"

// Many boards and tables hold a picture's word only as a name. These two keep the `Text` on their
// object showing that word, where a pupil can read it.
namespace tarovin {

/// Shows the name of an object.
class NameLabel : public Component {
 public:
  Ref<Object> named;

 protected:
  void OnLateUpdate() override { Owner().Get<Text>()->text = named->name; }
};

/// Shows what the content calls the picture in an image.
class PictureNameLabel : public Component {
 public:
  Ref<Image> image;

 protected:
  void OnLateUpdate() override { Owner().Get<Text>()->text = image->sprite.name; }
};

}  // namespace tarovin
