/*
 * Declares the abstract roles through which one component reads or writes a single value of
 * another without knowing its class. Most pair a getter with a setter under a composite. Virtual
 * inheritance lets one object play many of them over a single Role base: ImageWithText in the text
 * cells is an IString, an IColor and an ISprite at once.
 */
#pragma once

#include <string>

#include "core/roles/role.h"
#include "engine/resources.h"

namespace tarovin {
// Declarations suffice for the references in the signatures below; code that reaches into one of
// these classes includes its header itself.
class Collider;
class Image;
class Text;
}  // namespace tarovin

// The roles that hold one value.
namespace tarovin::Velko::Collections::Interface {

struct IGetString : virtual Role {
  virtual std::string GetString() const = 0;
};
struct ISetString : virtual Role {
  virtual void SetString(const std::string& text) = 0;
};
struct IString : virtual ISetString, virtual IGetString {};
/// A second text on the same object: what plays `IString` is not found as `IText`.
struct IText : virtual ISetString, virtual IGetString {};

struct IGetColor : virtual Role {
  virtual Color GetColor() const = 0;
};
struct ISetColor : virtual Role {
  virtual void SetColor(Color color) = 0;
};
struct IColor : virtual ISetColor, virtual IGetColor {};

struct IGetSprite : virtual Role {
  virtual Sprite GetSprite() const = 0;
};
struct ISetSprite : virtual Role {
  virtual void SetSprite(const Sprite& sprite) = 0;
};
struct ISprite : virtual ISetSprite, virtual IGetSprite {};

struct IGetGameObject : virtual Role {
  virtual Ref<Object> GetGameObject() const = 0;
};
struct ISetGameObject : virtual Role {
  virtual void SetGameObject(Ref<Object> object) = 0;
};
struct IGameObject : virtual ISetGameObject, virtual IGetGameObject {};

struct IIntGetter : virtual Role {
  virtual int GetInt() const = 0;
};
struct IIntSetter : virtual Role {
  virtual void SetInt(int value) = 0;
};
struct IInt : virtual IIntSetter, virtual IIntGetter {};

// Separate from IIntGetter in type and method name, so playing IInt does not answer a request for
// this role.
struct IGetInteger : virtual Role {
  virtual int GetInteger() const = 0;
};

struct IGetBoolean : virtual Role {
  virtual bool GetBool() const = 0;
};
struct ISetBoolean : virtual Role {
  // Has the signature of IBoolSetter's method in the service roles, so a class that plays both
  // serves them with one override.
  virtual void SetBool(bool value) = 0;
};
struct IBoolean : virtual ISetBoolean, virtual IGetBoolean {};

// Each T makes a role of its own: a component that plays IEnum for one enum is not found through
// another.
template <class T>
struct IEnumGetter : virtual Role {
  virtual T GetEnum() const = 0;
};
template <class T>
struct IEnumSetter : virtual Role {
  virtual void SetEnum(T value) = 0;
};
template <class T>
struct IEnum : virtual IEnumSetter<T>, virtual IEnumGetter<T> {};

struct ITextGet : virtual Role {
  virtual Ref<Text> GetText() const = 0;
};
struct ITextSet : virtual Role {
  // Takes the Text component itself, not its wording, which goes through ISetString.
  virtual void SetText(Ref<Text> text) = 0;
};
struct ITextUI : virtual ITextSet, virtual ITextGet {};

struct ISpriteRendererGetter : virtual Role {
  virtual Ref<Image> GetSpriteRenderer() const = 0;
};
struct ISpriteRendererSetter : virtual Role {
  virtual void SetSpriteRenderer(Ref<Image> renderer) = 0;
};
struct ISpriteRenderer : virtual ISpriteRendererSetter, virtual ISpriteRendererGetter {};

struct ICollider2DGetter : virtual Role {
  virtual Ref<Collider> GetCollider2D() const = 0;
};
struct ITextMeshGetter : virtual Role {
  virtual Ref<Text> GetTextMesh() const = 0;
};

// Not derived from IGetString or ISetString, so a holder of two texts is not found as an IString
// unless it plays that role too.
struct IDoubleString : virtual Role {
  virtual void SetFirstString(const std::string& text) = 0;
  virtual void SetSecondString(const std::string& text) = 0;
  virtual std::string GetFirstString() const = 0;
  virtual std::string GetSecondString() const = 0;
};

}  // namespace tarovin::Velko::Collections::Interface
