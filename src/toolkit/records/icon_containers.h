#pragma once

#include <vector>

#include "core/wire_records.h"
#include "toolkit/records/icons.h"

// Scene components that hold one icon record each, and the look-up that fills them.
namespace tarovin::Velko::Collections::Containers {

template <class I>
struct ISetContainer : virtual Role {
  /// Holds a copy. An icon of another class than the container's is a fault.
  virtual void SetContainer(const I& concrete) = 0;
  virtual Shared<I> GetObject() = 0;
};
template <class I>
struct IContainerAccess : virtual Role {
  /// The read-only view. Logs an error when nothing was set.
  virtual Shared<I> GetContainer() = 0;
};
template <class In, class Out>
struct IContainer : virtual ISetContainer<In>, virtual IContainerAccess<Out> {};

struct IContainerBehaviour : virtual Role {
  virtual Shared<Role> ReturnAccessObject(const std::string& findGameObjectWithClass,
                                          const std::string& partOfName,
                                          std::vector<Shared<Role>>& objectFromDataBase) = 0;
};

template <class Self, class Record, class In, class Out>
class IconHolder : public Singleton<Self>, public IContainer<In, Out> {
 public:
  void SetContainer(const In& concrete) override {
    myObject_ = std::make_shared<Record>(dynamic_cast<const Record&>(concrete));
  }
  Shared<In> GetObject() override { return myObject_; }
  Shared<Out> GetContainer() override {
    if (!myObject_) {
      LogError("ERROR: {}; First use SetContainer(T) for validate your GetContainer();!",
               ShortTypeName(typeid(Self)));
    }
    return GetObject();
  }

 protected:
  Shared<Record> myObject_;
};

/// Gives nothing while it is empty.
class IconBasicContainer : public IconHolder<IconBasicContainer, Icon::IconBasic, Icon::IIconBasic,
                                             Icon::IIconBasicAccess> {};

/// Fills itself with a blank icon when it is asked while empty.
class IconSequenceContainer : public IconHolder<IconSequenceContainer, Icon::IconSequence,
                                                Icon::IIconSequence, Icon::IIconSequenceAccess> {
 public:
  Shared<Icon::IIconSequence> GetObject() override {
    if (!myObject_) myObject_ = std::make_shared<Icon::IconSequence>();
    return myObject_;
  }
};

class IconContainer : public IContainerBehaviour {
 public:
  /// Fills the container on the named object with the first record of its class whose name
  /// contains `partOfName`, in any letter case, and gives the container's view. A sequence's record
  /// is replaced in the list by the container's copy, at the end.
  Shared<Role> ReturnAccessObject(const std::string& findGameObjectWithClass,
                                  const std::string& partOfName,
                                  std::vector<Shared<Role>>& objectFromDataBase) override;

 private:
  Ref<Search::ISearch<Ref<Object>>> searchIcon_ = Search::SearchGameObjectInScene::Instance();
};

}  // namespace tarovin::Velko::Collections::Containers
