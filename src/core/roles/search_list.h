#pragma once

#include <vector>

#include "core/roles/role.h"

namespace tarovin::Velko::Search {

/// Lays open the list that a component works on.
template <class T>
struct ISearchList : virtual Role {
  virtual std::vector<T> GetSearchList() const = 0;
};

}  // namespace tarovin::Velko::Search
