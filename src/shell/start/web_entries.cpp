/*
 * Turns what the web page supplies into the scene to open. On the student's side a token leaves
 * the query, its claims are adopted, and the map is loaded before a route is picked. On the
 * teacher's side the page is asked for an activity and polled once a frame, and the activity goes
 * into the map data before the scene change starts.
 */
#include "shell/start/web_entries.h"

#include <charconv>

#include "core/data_holder.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"
#include "session/server_requester.h"
#include "session/sign_in.h"
#include "session/token.h"
#include "session/wire_json.h"

namespace tarovin {
namespace {

std::string UrlDecode(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    // Both digits must lie inside the text, so a cut-off "%4" at the end stays as it is.
    if (byte == '%' && i + 2 < text.size()) {
      const char* digits = &text[i + 1];
      unsigned char escaped = 0;
      // Parsing must use up both characters: "%41" becomes "A", while "%4G" stops after one digit
      // and is kept literally.
      if (std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
        byte = escaped;
        i += 2;
      }
    }
    decoded += static_cast<char>(byte);
  }
  return decoded;
}

/// Reads a value of the page's query and takes it out of the address bar. Empty when there is none.
std::string TakeQueryValue(const std::string& name) {
  platform::Page* page = Platform().page;
  if (!page) return "";
  const std::string address = Split(page->Address(), '#').front();
  const std::size_t query = address.find('?');
  if (query == std::string::npos) return "";

  for (const std::string& pair : Split(address.substr(query + 1), '&')) {
    // The "=" belongs to the comparison, so a longer name with the same beginning does not match.
    if (!pair.starts_with(name + '=')) continue;
    page->RemoveQueryValue(name);
    return UrlDecode(pair.substr(name.size() + 1));
  }
  return "";
}

}  // namespace

Routine StudentWebGLManager::LoadWebGL() {
  std::string scene = "Login";
  const std::string token = TakeQueryValue("accessToken");
  if (const auto claims = ReadClaims(token, TokenSource::Page)) {
    AdoptToken(token, *claims);
    HoldUser(claims->permissions, claims->languages);
    const std::string message = co_await LoadExploreMap(Owner().Get<ServerRequester>());
    // An empty message means that the map has loaded; otherwise the scene stays "Login".
    if (message.empty()) scene = RouteUser(claims->classes);
  }
  co_await ScenesTransitioner::LoadSceneWhenFree(scene);
}

Routine TeacherWebGLManager::AskForActivity() {
  platform::Page& page = *Platform().page;
  page.Call("ChamaJson");
  while (true) {
    co_await NextFrame();
    for (const platform::PageCall& call : page.TakeCalls()) {
      if (call.object == Owner().name && call.method == "LoadWebGL") {
        co_return LoadWebGL(call.argument);
      }
    }
  }
}

void TeacherWebGLManager::LoadWebGL(const std::string& activityJson) {
  const auto handOver = FromJson<DTOTeacherWebGLActivityContent>(MiddlePart(activityJson));
  // A failed decode and a missing activity both end in an empty scene name, so the one check below
  // handles both.
  const auto activity = handOver ? handOver->ActivityContent : nullptr;
  const std::string scene = activity ? LoaderScene(activity->ActivityNumber) : "";
  if (!Scenes().Has(scene)) {
    LogWarning("The page handed over no activity that can be opened.");
    onRefused.Raise();
    return;
  }

  // Also an empty one: a result must never be filed under whoever used this browser before.
  StoreToken(handOver->Token);
  MapDataHolder& map = *MapDataHolder::Instance();
  // The reset comes first, or it could wipe the activity set next.
  map.Reset();
  map.CurrentActivity = activity;
  // Nobody is logged in here, so there are no rights to keep a record of.
  if (const auto rights = map.Owner().Get<PermissionsDataHolder>()) rights->Destroy();
  LogInfo("{}", scene);
  Launch(ScenesTransitioner::LoadSceneWhenFree(scene));
}

}  // namespace tarovin
