/*
 * Finds the icon container on a scene object, fills it with a copy of the first record that
 * matches by class and name, and returns the container's own view. A container for sequences is
 * tried before one for basic icons.
 */
#include "toolkit/records/icon_containers.h"

namespace tarovin::Velko::Collections::Containers {
namespace {

using namespace Icon;

/// Hands the container the first fitting record, and gives that.
template <class In, class Out>
Shared<Role> FillFrom(IContainer<In, Out>& container, const std::string& partOfName,
                      const std::vector<Shared<Role>>& records) {
  // The held record only shows which class is wanted. A sequence container makes a blank one when
  // asked, while a basic one must have been set before.
  const Shared<Out> held = container.GetContainer();
  if (!held) return {};
  const Out& wanted = *held;
  for (const Shared<Role>& record : records) {
    const auto* icon = dynamic_cast<const In*>(record.get());
    if (!icon || typeid(*icon) != typeid(wanted)) continue;
    if (!Contains(ToLower(icon->GetName()), ToLower(partOfName))) continue;
    container.SetContainer(*icon);
    return record;
  }
  return {};
}

}  // namespace

Shared<Role> IconContainer::ReturnAccessObject(const std::string& findGameObjectWithClass,
                                               const std::string& partOfName,
                                               std::vector<Shared<Role>>& objectFromDataBase) {
  const Ref<Object> object = searchIcon_->GetSearch(findGameObjectWithClass);
  if (!object) return {};

  if (const auto sequence = object->Get<IContainer<IIconSequence, IIconSequenceAccess>>()) {
    const Shared<Role> record = FillFrom(*sequence, partOfName, objectFromDataBase);
    if (!record) return {};
    // The container's copy takes the place of the original, so the list and the container share
    // one record.
    std::erase(objectFromDataBase, record);
    return objectFromDataBase.emplace_back(sequence->GetContainer());
  }
  const auto basic = object->Get<IContainer<IIconBasic, IIconBasicAccess>>();
  if (!basic || !FillFrom(*basic, partOfName, objectFromDataBase)) return {};
  return basic->GetContainer();
}

}  // namespace tarovin::Velko::Collections::Containers
