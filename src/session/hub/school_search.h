#pragma once

#include <string>
#include <vector>

#include "core/wire_records.h"
#include "session/hub/dropdown.h"
#include "session/hub/hub_scrollbar_controller.h"

namespace tarovin {

class ServerRequester;

/// The hub's schools. Whenever it is shown without them, it fetches them.
class HubTenantsDataHolder : public Component {
 public:
  Ref<ServerRequester> requester;
  Ref<Text> errorLabel;
  Event<> onLoaded;

  const std::vector<DTOHubTenants>& Tenants() const { return tenants_; }
  /// The places in `Tenants` of the schools whose name or slug contains that text, in any case.
  std::vector<int> Search(const std::string& text) const;

 protected:
  void OnEnable() override;

 private:
  Routine Fetch();

  std::vector<DTOHubTenants> tenants_;
  /// The same schools as a search sees them: trimmed and in lower case.
  std::vector<DTOHubTenants> searchable_;
};

/// On the search field: lists the schools that match what is typed.
class HubSlugDropdownController : public Component {
 public:
  Ref<HubTenantsDataHolder> tenants;
  Ref<Velko_Dropdown> dropdown;
  Ref<Object> scrollRect;
  Ref<Scrollbar> scrollBar;
  Ref<HubScrollbarController> topArrow;
  Ref<HubScrollbarController> bottomArrow;

  void RefreshSearch();

 private:
  void FillDropdown(const std::string& substring);
  /// Also makes a step of the arrows one of the matches long.
  std::vector<int> GetPossibleMatches(const std::string& typedCharacters);
};

}  // namespace tarovin
