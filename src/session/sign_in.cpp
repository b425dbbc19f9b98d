/*
 * Records who has signed in and decides where they go next. A login calls HoldUser,
 * ApplyOnlyLanguage, LoadExploreMap and RouteUser in that order. What they learn is kept in holder
 * components and in the settings, where later scenes can read it.
 */
#include "session/sign_in.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "session/server_requester.h"

namespace tarovin {

void HoldUser(const DTOUserPermissions& permissions, const std::vector<int>& languages) {
  // The teacher's page does without a record of rights, and a failed request leads here from there.
  Object& dataHolder = MapDataHolder::Instance()->Owner();
  const auto held = dataHolder.Get<PermissionsDataHolder>();
  (held ? *held : dataHolder.Add<PermissionsDataHolder>()).Permissions = permissions;
  Require<LanguagesDataHolder>("DataHolder")->Languages = languages;
}

Routine ApplyOnlyLanguage(Ref<ServerRequester> requester, std::vector<int> languages) {
  if (languages.size() != 1) co_return;
  const std::string previousLanguage = LanguageCode::Get();
  // The setting changes before the download because the tables are filled in the current language.
  // Id 1 selects Portuguese and any other id English.
  Settings().SetString("Language",
                       languages.front() == 1 ? LanguageCode::kPortuguese : LanguageCode::kEnglish);
  // DownloadAssetBundle calls back only with true, so this must start as false for a failure to
  // restore the old language.
  bool success = false;
  co_await requester->DownloadAssetBundle(Into(success));
  if (!success) Settings().SetString("Language", previousLanguage);
}

RoutineOf<std::string> LoadExploreMap(Ref<ServerRequester> requester) {
  std::string message;
  if (UserPermissions().HasExplore) {
    co_await requester->ActivitiesRequest(Into(message),
                                          Into(MapDataHolder::Instance()->Activities));
  }
  co_return message;
}

std::string RouteUser(const std::vector<DTOClass>& classes) {
  Object& dataHolder = MapDataHolder::Instance()->Owner();
  const auto held = dataHolder.Get<TeacherClassesDataHolder>();
  // A teacher with no class also goes to the selection. Only one with exactly one class gets past
  // this, which makes front() below valid.
  if (Director().IsTeacher() && classes.size() != 1) {
    (held ? *held : dataHolder.Add<TeacherClassesDataHolder>()).Classes = classes;
    return "TeacherClassSelection";
  }
  if (held) held->Destroy();
  if (Director().IsTeacher()) ChooseClass(classes.front());
  return "PostLoginSelection";
}

void ChooseClass(const DTOClass& schoolClass) {
  Settings().SetInt("ClassId", schoolClass.Id);
  Settings().SetInt("SerieId", schoolClass.SerieId);
}

}  // namespace tarovin
