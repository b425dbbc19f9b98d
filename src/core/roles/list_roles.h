/*
 * Declares the abstract roles for lists of values, records and scene objects, mostly as a getter,
 * a setter and a composite of both. A caller can thus ask for only the direction it needs.
 * Inheritance is virtual throughout, so a component that plays several roles has one Role base and
 * one copy of each shared getter or setter. The getters return their vectors by value, so changing
 * a result's elements or length leaves the component's own list alone.
 */
#pragma once

#include <string>
#include <vector>

#include "core/roles/value_roles.h"
#include "core/value_records.h"

// The roles of answer tables and content holders: each takes or gives an ordered list.
namespace tarovin::Velko::Collections::Interface {

struct IGetStringList : virtual Role {
  virtual std::vector<std::string> GetStringList() const = 0;
};
struct ISetStringList : virtual Role {
  virtual void SetStringList(const std::vector<std::string>& list) = 0;
};
// Deriving from the setter and the getter separately does not make a class an IStringList; it has
// to name the composite. The same goes for the other pairs.
struct IStringList : virtual ISetStringList, virtual IGetStringList {};

struct IGetColorList : virtual Role {
  virtual std::vector<Color> GetColorList() const = 0;
};
struct ISetColorList : virtual Role {
  // The names come in a list of their own, and the signature does not tie its length to that of
  // the colors. IGetColorList gives back the colors alone.
  virtual void SetColorList(const std::vector<Color>& list,
                            const std::vector<std::string>& names) = 0;
};
struct IColorList : virtual ISetColorList, virtual IGetColorList {};

struct IGetSpriteList : virtual Role {
  virtual std::vector<Sprite> GetSpriteList() const = 0;
};
struct ISetSpriteList : virtual Role {
  virtual void SetSpriteList(const std::vector<SpriteWithString>& list) = 0;
};
// Not symmetric: records with texts go in, bare sprites come out.
struct ISpriteList : virtual ISetSpriteList, virtual IGetSpriteList {};

/// Pictures with the texts that are spoken for them.
struct ISetSpriteListTTS : virtual Role {
  virtual void SetSpriteList(const std::vector<SpriteWithString>& list) = 0;
  // Differs from IGetSpriteList's getter in its result type alone, so no class can play both
  // roles. The setter matches ISetSpriteList's, and one override serves both.
  virtual std::vector<SpriteWithString> GetSpriteList() const = 0;
};

struct ISetSpriteWithString : virtual Role {
  // Takes a single record, under the name that ISetSpriteWithStringList uses for a whole list. A
  // class that plays both must override both overloads.
  virtual void SetSpriteWithString(const SpriteWithString& item) = 0;
};

struct IGetSpriteWithStringList : virtual Role {
  virtual std::vector<SpriteWithString> GetSpriteWithString() const = 0;
};
struct ISetSpriteWithStringList : virtual Role {
  virtual void SetSpriteWithString(const std::vector<SpriteWithString>& list) = 0;
};
struct ISpriteWithStringList : virtual ISetSpriteWithStringList,
                               virtual IGetSpriteWithStringList {};

struct IGetColorWithStringList : virtual Role {
  virtual std::vector<ColorWithString> GetColorWithStringList() const = 0;
};
struct ISetColorWithStringList : virtual Role {
  virtual void SetColorWithStringList(const std::vector<ColorWithString>& list) = 0;
};
struct IColorWithStringList : virtual ISetColorWithStringList, virtual IGetColorWithStringList {};

struct IGetStringWithStringList : virtual Role {
  virtual std::vector<StringWithString> GetStringWithStringList() const = 0;
};
struct ISetStringWithStringList : virtual Role {
  virtual void SetStringWithStringList(const std::vector<StringWithString>& list) = 0;
};
struct IStringWithStringList : virtual ISetStringWithStringList,
                               virtual IGetStringWithStringList {};

struct IGetGameObjectList : virtual Role {
  // The vector is a copy, but its references still lead to the scene's objects, so a change made
  // through one is seen by all.
  virtual std::vector<Ref<Object>> Get() const = 0;
};
struct ISetGameObjectList : virtual Role {
  virtual void Set(const std::vector<Ref<Object>>& list) = 0;
};
struct IGameObjectList : virtual ISetGameObjectList, virtual IGetGameObjectList {};

struct IGetImageList : virtual Role {
  virtual std::vector<Ref<Image>> GetListImage() const = 0;
};
struct ISetImageList : virtual Role {
  virtual void SetListImage(const std::vector<Ref<Image>>& list) = 0;
};
struct IImageList : virtual ISetImageList, virtual IGetImageList {};

struct ISpriteArrayGetter : virtual Role {
  virtual std::vector<Sprite> GetSpriteArray() const = 0;
};
struct ISpriteArraySetter : virtual Role {
  virtual void SetSpriteArray(const std::vector<Sprite>& list) = 0;
};
// Plain sprites both ways, unlike ISpriteList, and unrelated to it: what plays one is not thereby
// found as the other.
struct ISpriteArray : virtual ISpriteArraySetter, virtual ISpriteArrayGetter {};

struct ITextMeshArrayGetter : virtual Role {
  virtual std::vector<Ref<Text>> GetTextMeshArray() const = 0;
};
struct IGetTransformList : virtual Role {
  virtual std::vector<Ref<Object>> GetTransformList() const = 0;
};

}  // namespace tarovin::Velko::Collections::Interface
