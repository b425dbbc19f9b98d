/*
 * Registers the REST routes and turns each call's JSON, or the refusal it throws, into a response.
 * Handlers are built in layers: `Answer` parses the body, takes the lock and catches refusals,
 * `Open` gives it the backend's mutex, and `Bearer` also finds the account behind the token. The
 * calls for lists and progress unpack the request and leave the work to the classroom. Handlers
 * that use the backend hold a reference to it, so it must outlive the routes.
 */
#include <fmt/core.h>
#include <httplib.h>

#include <charconv>
#include <mutex>
#include <nlohmann/json.hpp>

#include "server/backend.h"
#include "server/crypto.h"
#include "server/logo.h"
#include "server/refusal.h"
#include "server/routes.h"

namespace tarovin::server {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

/// The newest version of the app.
constexpr int kPlatformVersion = 2006;
constexpr const char* kLogoPath = "/blob/education-system-logo.png";
// At most nine digits, so the area stays below the `int` limit of 2147483647 and `Area` cannot
// overflow.
constexpr const char* kPuzzlePath = R"(/v1/gamifications/puzzle/area/(\d{1,9}))";

using OpenCall = std::function<json(const Request&, const json& body)>;
using BearerCall = std::function<json(const Request&, const json& body, const Account&)>;

/// In the language of the request's "culture", which the logins name.
std::string MessageOf(const Refusal& refusal, const std::string& culture) {
  // Without a known culture, a refusal marked `inBothUnlessAsked` gives Portuguese, a slash and
  // English, and an unmarked one gives Portuguese alone.
  if (culture == "en") return refusal.english;
  if (culture == "ptbr" || !refusal.inBothUnlessAsked) return refusal.portuguese;
  return fmt::format("{} / {}", refusal.portuguese, refusal.english);
}

/// Answers with the JSON that `call` gives, or with the refusal that it throws. The body is parsed
/// first, and only then is `lock` taken for the call, unless it is null.
Routes::Handler Answer(std::mutex* lock, OpenCall call) {
  return [lock, call](const Request& request, Response& response) {
    json body;
    try {
      // A malformed or empty body does not throw here but gives a discarded value, which calls
      // that take no body ignore.
      const json parsed = json::parse(request.body, nullptr, /*allow_exceptions=*/false);
      // Held until the `try` block ends, so it covers the call but not the parsing or the writing
      // of the reply. A refusal releases it too, before the `catch` runs.
      std::unique_lock held = lock ? std::unique_lock(*lock) : std::unique_lock<std::mutex>();
      body = call(request, parsed);
    } catch (const Refusal& refusal) {
      response.status = refusal.status;
      body = {{"Message", MessageOf(refusal, request.get_param_value("culture"))}};
    }
    response.set_content(body.dump(), "application/json");
  };
}

/// A call that reaches the store.
Routes::Handler Open(Backend& backend, OpenCall call) {
  return Answer(&backend.mutex, std::move(call));
}

/// The same for a call that needs a valid token.
Routes::Handler Bearer(Backend& backend, BearerCall call) {
  return Open(backend, [&backend, call](const Request& request, const json& body) {
    // The token is checked while the arguments are evaluated, so a bad one throws before any of
    // the call runs.
    return call(request, body,
                backend.authenticator.Identify(request.get_header_value("Authorization")));
  });
}

// The whole text must be one number that fits an `int`: "12" gives 12, but "12a" and "99999999999"
// give nothing. `Classroom` ignores the value for a pupil and refuses a missing one for a teacher.
std::optional<int> ClassId(const Request& request) {
  const std::string text = request.get_param_value("classId");
  const char* end = text.data() + text.size();
  int id = 0;
  const auto parsed = std::from_chars(text.data(), end, id);
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return id;
}

// Only for routes under `kPuzzlePath`, whose first group holds the digits. `Classroom::JigsawOf`
// checks the range.
int Area(const Request& request) { return std::stoi(request.matches[1]); }

void AddLogins(Routes& routes, Backend& backend) {
  // Without the lock: the login takes it only to read the stored hash.
  const auto login = [&](auto logIn) {
    // The authenticator locks the same `backend.mutex` itself, and one thread must not lock a
    // `std::mutex` twice, so the lock passed here is null.
    return Answer(nullptr, [&backend, logIn](const Request&, const json& body) {
      return json{{"Token", (backend.authenticator.*logIn)(ReadCredentials(body))}};
    });
  };
  routes.Post("/v1/authentication/login/", login(&Authenticator::LogIn));
  routes.Post("/v1/authentication/loginhub/", login(&Authenticator::LogInThroughHub));

  // Reads only the seed, which is const, so it needs no lock.
  const auto tenants = [&backend](const Request&, const json&) {
    json schools = json::array();
    for (const School& school : backend.seed.schools) {
      schools.push_back({{"Name", school.name}, {"Slug", school.slug}});
    }
    return schools;
  };
  routes.Get("/prod/sso/v1/tenants", Answer(nullptr, tenants));
}

void AddLists(Routes& routes, Backend& backend) {
  const auto exploreMap = [&backend](const Request&, const json&, const Account& user) {
    return backend.classroom.ExploreMap(user);
  };
  const auto amounts = [&backend](const Request& request, const json&, const Account& user) {
    return backend.classroom.GuideAmounts(user, ClassId(request));
  };
  const auto guides = [&backend](Right kind) {
    return [&backend, kind](const Request& request, const json&, const Account& user) {
      return backend.classroom.Guides(user, kind, ClassId(request));
    };
  };
  routes.Get("/v1/activities/", Bearer(backend, exploreMap));
  routes.Get("/v1/guides/", Bearer(backend, guides(Right::TeacherGuides)));
  routes.Get("/v1/guides/book/", Bearer(backend, guides(Right::BookGuides)));
  routes.Get("/v1/guides/ondrel/", Bearer(backend, guides(Right::OndrelGuides)));
  routes.Get("/v1/guides/amount/", Bearer(backend, amounts));
}

void AddProgress(Routes& routes, Backend& backend) {
  const auto result = [&backend](Role role) {
    return [&backend, role](const Request&, const json& body, const Account& user) {
      // A pupil's token on the teacher path, or the reverse, is refused before the body is read.
      if (user.role != role) throw kNotAllowed;
      return backend.classroom.RecordResult(user, ReadResult(body, user));
    };
  };
  const auto puzzle = [&backend](const Request& request, const json&, const Account& user) {
    return backend.classroom.Puzzle(user, Area(request));
  };
  const auto movePieces = [&backend, puzzle](const Request& request, const json& body,
                                             const Account& user) {
    backend.classroom.MovePieces(user, Area(request), ReadPieceMoves(body));
    // Replies with the puzzle as it now stands. Both steps run under one hold of the lock, so no
    // other request moves pieces in between.
    return puzzle(request, body, user);
  };
  routes.Post("/v1/student/activities/log/", Bearer(backend, result(Role::Student)));
  routes.Post("/v1/teacher/activities/log/", Bearer(backend, result(Role::Teacher)));
  routes.Get(kPuzzlePath, Bearer(backend, puzzle));
  routes.Put(kPuzzlePath, Bearer(backend, movePieces));
}

void AddLogo(Routes& routes, Backend& backend, const std::string& origin) {
  // The logo is named by the host that the request named, so that a page opened as "localhost"
  // fetches it from its own origin. The listener has refused every host that is not loopback.
  const auto information = [origin](const Request& request, const json&, const Account&) {
    const std::string host = request.get_header_value("Host");
    // The version is computed from the image, so replacing the logo needs no number to be kept up
    // by hand. `origin` is used only when the request has no Host.
    return json{{"Version", Fingerprint(LogoPng())},
                {"EducationSystemId", kEducationSystemId},
                {"UrlImage", (host.empty() ? origin : "http://" + host) + kLogoPath}};
  };
  routes.Get("/v1/applicationuser/educationsystem/image/", Bearer(backend, information));
  // Bypasses `Answer` because the reply is not JSON, and asks for no token. The size is passed
  // because PNG data contains zero bytes.
  routes.Get(kLogoPath, [](const Request&, Response& response) {
    response.set_content(LogoPng().data(), LogoPng().size(), "image/png");
  });
}

}  // namespace

void AddApiRoutes(Routes& routes, Backend& backend, const std::string& origin) {
  const auto version = [](const Request&, const json&) {
    return json{{"Version", kPlatformVersion}, {"Required", false}, {"Message", nullptr}};
  };
  routes.Get("/v1//version/platform/", Answer(nullptr, version));
  AddLogins(routes, backend);
  AddLists(routes, backend);
  AddProgress(routes, backend);
  AddLogo(routes, backend, origin);
}

}  // namespace tarovin::server
