#pragma once

#include <string>

#include "core/roles/role.h"
#include "core/singleton.h"
#include "engine/image.h"
#include "toolkit/collections/null_check.h"

// Looking things up by name through a finder that can be replaced.
namespace tarovin::Velko::Search {

template <class T>
struct ISearch : virtual Role {
  virtual T GetSearch(const std::string& nameOfObject) const = 0;
};

template <class T>
struct ISetSearchObject : virtual Role {
  virtual void SetSearchObject(Ref<ISearch<T>> someObject) = 0;
};

/// The base of a record that finds its things through a finder. Without one it logs and finds
/// nothing.
template <class T>
class ASearch : public virtual ISetSearchObject<T>, public virtual ISearch<T> {
 public:
  T GetSearch(const std::string& nameOfObject) const override {
    return _findIsNull() ? T{} : find_->GetSearch(nameOfObject);
  }
  void SetSearchObject(Ref<ISearch<T>> someObject) override {
    if (!Collections::ExceptionsFromVelko::ThisIsNull(someObject)) find_ = someObject;
  }

 protected:
  Ref<ISearch<T>> Finder() const { return find_; }

 private:
  bool _findIsNull() const {
    if (!Collections::ExceptionsFromVelko::ThisIsNull(find_)) return false;
    LogError(
        "{}: You need to use [void SetSearchObject(ISearch<T> someObject);] for create a instance!",
        ShortTypeName(typeid(*this)));
    return true;
  }

  Ref<ISearch<T>> find_;
};

class SearchGameObjectInScene : public Singleton<SearchGameObjectInScene>,
                                public ISearch<Ref<Object>> {
 public:
  Ref<Object> GetSearch(const std::string& nameOfObject) const override {
    return Find(nameOfObject);
  }
};

/// Finds the picture that the scene object of that name shows.
class SearchSpriteInScene : public Singleton<SearchSpriteInScene>, public ISearch<Sprite> {
 public:
  Sprite GetSearch(const std::string& nameOfObject) const override {
    if (nameOfObject.empty()) {
      LogWarning("O argumento deve ser o nome do objeto da cena que contém a sprite!");
      return {};
    }
    const auto image = Find<Image>(nameOfObject);
    return image ? image->sprite : Sprite{};
  }
};

// Neither the bundle nor the resources are searched by bare name: their finders answer every name
// with a blank.

template <class Finder>
class BlankObjectSearch : public Singleton<Finder>, public ISearch<Ref<Object>> {
 public:
  Ref<Object> GetSearch(const std::string&) const override { return NewObject("New Object"); }
};
class SearchGameObjectInAssetBundle : public BlankObjectSearch<SearchGameObjectInAssetBundle> {};
class SearchGameObjectInResources : public BlankObjectSearch<SearchGameObjectInResources> {};

template <class Finder>
class BlankSpriteSearch : public Singleton<Finder>, public ISearch<Sprite> {
 public:
  Sprite GetSearch(const std::string&) const override { return {}; }
};
class SearchSpriteInAssetBundle : public BlankSpriteSearch<SearchSpriteInAssetBundle> {};
class SearchSpriteInResources : public BlankSpriteSearch<SearchSpriteInResources> {};

}  // namespace tarovin::Velko::Search
