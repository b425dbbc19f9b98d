#include "session/hub/school_search.h"

#include <algorithm>

#include "core/language.h"
#include "session/backend_call.h"
#include "session/server_requester.h"

namespace tarovin {

void HubTenantsDataHolder::OnEnable() {
  if (tenants_.empty()) Launch(Fetch());
}

Routine HubTenantsDataHolder::Fetch() {
  constexpr std::size_t kSchoolsPerFrame = 500;

  errorLabel->text.clear();
  std::optional<std::vector<DTOHubTenants>> schools;
  co_await requester->HubTenantsRequest(Into(schools));
  if (!schools) {
    errorLabel->text = ToUpper(BackendCall::DefaultMessage());
    co_return;
  }

  std::vector<DTOHubTenants> searchable;
  for (const DTOHubTenants& school : *schools) {
    if (searchable.size() % kSchoolsPerFrame == 0) co_await NextFrame();
    searchable.push_back({ToLower(Trim(school.Name)), ToLower(Trim(school.Slug))});
  }
  tenants_ = std::move(*schools);
  searchable_ = std::move(searchable);
  onLoaded.Raise();
}

std::vector<int> HubTenantsDataHolder::Search(const std::string& text) const {
  const std::string wanted = ToLower(text);
  std::vector<int> found;
  for (int i = 0; i < Count(searchable_); ++i) {
    const DTOHubTenants& school = searchable_[i];
    if (Contains(school.Name, wanted) || Contains(school.Slug, wanted)) found.push_back(i);
  }
  return found;
}

void HubSlugDropdownController::RefreshSearch() {
  const std::string text = Owner().Get<InputField>()->GetText();
  if (!text.empty()) FillDropdown(text);
  scrollRect->SetActive(!text.empty());
}

void HubSlugDropdownController::FillDropdown(const std::string& substring) {
  dropdown->RemoveOptions();
  const std::vector<int> matches = GetPossibleMatches(substring);
  for (const int match : matches) {
    const DTOHubTenants& school = At(tenants->Tenants(), match);
    dropdown->AddOptions(school.Name, school.Slug);
  }
  if (matches.empty()) {
    dropdown->AddOptions(InterfaceContentHolder::Instance().GetValue("NoSlugLabel"), "");
  }
  scrollBar->SetValue(1);
}

std::vector<int> HubSlugDropdownController::GetPossibleMatches(const std::string& typedCharacters) {
  std::vector<int> matches = tenants->Search(typedCharacters);
  topArrow->Step = bottomArrow->Step = 1.0f / static_cast<float>(std::max(Count(matches) - 1, 1));
  return matches;
}

}  // namespace tarovin
