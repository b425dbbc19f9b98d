#pragma once

#include <string>
#include <vector>

#include "core/wire_records.h"
#include "engine/routine.h"

// What follows once a user is known, whether from a login or from the token of a web page. The
// steps come in this order, and need the object "DataHolder".
namespace tarovin {

class ServerRequester;

void HoldUser(const DTOUserPermissions& permissions, const std::vector<int>& languages);

/// Switches to the language of a user who has only one. When its texts cannot be fetched, the
/// language stays what it was.
Routine ApplyOnlyLanguage(Ref<ServerRequester> requester, std::vector<int> languages);

/// Fetches the explore map for a user who may explore. The result is the text of a failure, or
/// empty.
RoutineOf<std::string> LoadExploreMap(Ref<ServerRequester> requester);

/// Gives the scene to go on to: the class selection, for which it holds `classes`, or the main menu
/// for a pupil and for a teacher whose only class it chooses. No earlier user's list is left.
std::string RouteUser(const std::vector<DTOClass>& classes);

/// Makes it the class that a teacher works with.
void ChooseClass(const DTOClass& schoolClass);

}  // namespace tarovin
