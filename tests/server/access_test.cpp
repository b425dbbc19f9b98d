/*
 * Checks who gets into the demo server and what they may do there: logins, tokens, roles, the
 * files it keeps and the throttling of failed logins. Most tests send HTTP requests to the
 * fixture's server_, while three work on TokenSigner and LoginThrottle directly. The server takes
 * its options when it starts, so a test that changes options_ calls Restart before it goes on.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <future>

#include "server/crypto.h"
#include "server/files.h"
#include "server/login_throttle.h"
#include "server/secrets.h"
#include "server/token_signer.h"
#include "server_fixture.h"

namespace tarovin::server {
namespace {

using namespace std::chrono_literals;
using ServerAccess = ServerFixture;

// The part between the first and the last dot: "a.b.c" gives "b". The token must have two dots.
std::string MiddleOf(const std::string& token) {
  const auto start = token.find('.') + 1;
  return token.substr(start, token.rfind('.') - start);
}

// Decodes the claims without looking at the signature, so it also reads tokens that the server
// would refuse.
nlohmann::json Payload(const std::string& token) {
  return nlohmann::json::parse(DecodeBase64Url(MiddleOf(token)).value());
}

TEST_F(ServerAccess, ALoginGivesAWorkingTokenWithTheUsersClaims) {
  const std::string token = LogIn("bia", server_->Password()).Json().at("Token");
  EXPECT_EQ(Send("GET", "/v1/activities/", token).status, 200);
  json pupil = Payload(token);
  EXPECT_EQ(pupil["Role"], "Student");
  EXPECT_EQ(pupil["Permissions"], json({true, false, false, false, false}));
  // Idioms, like Classes below, is a string that holds JSON and not an array, so it is compared as
  // text, spaces included.
  EXPECT_EQ(pupil["Idioms"], "[1]");
  EXPECT_EQ(pupil["SerieId"], 1);

  json teacher = Payload(LogIn("carla", server_->Password()).Json().at("Token"));
  EXPECT_EQ(teacher["Role"], "Teacher");
  EXPECT_EQ(teacher["Classes"], R"([{"Id":11,"Name":"1º ano A","SerieId":1}])");
}

TEST_F(ServerAccess, BadLoginsAreRefusedInTheAskedLanguage) {
  const std::string password = server_->Password();
  // The name and password are right, so the slug alone decides: "sabia" and "" are refused here
  // and "aurora" gets in at the end.
  const auto hub = [&](const char* slug) {
    return json{{"Username", "ana"}, {"Slug", slug}, {"Password", password}}.dump();
  };
  // A null password counts as a wrong one, while a number for a name or an empty body makes the
  // request invalid. All of them answer 400, so the message has to tell them apart. The name made
  // of quotes must be taken as plain text that matches no user.
  const struct {
    std::string call, body, message;
  } cases[] = {
      {"login/?culture=en", R"({"Username":"ana","Password":"x"})", "Wrong username or password."},
      {"login/?culture=ptbr", R"({"Username":"ana","Password":null})",
       "Usuário ou senha incorretos."},
      {"login/?culture=en", json{{"Username", "' OR ''='"}, {"Password", password}}.dump(),
       "Wrong username or password."},
      {"login/?culture=en", R"({"Username":7})", "The request is not valid."},
      {"login/?culture=ptbr", "", "Pedido inválido."},
      {"loginhub/?culture=en", hub("sabia"), "Wrong school, username or password."},
      {"loginhub/?culture=en", hub(""), "Wrong school, username or password."},
  };
  for (const auto& [call, body, message] : cases) {
    const Reply reply = Send("POST", "/v1/authentication/" + call, "", body);
    EXPECT_EQ(reply.status, 400) << body;
    EXPECT_EQ(reply.Json()["Message"], message) << body;
  }
  EXPECT_EQ(Send("POST", "/v1/authentication/loginhub/", "", hub("aurora")).status, 200);
  EXPECT_EQ(Send("GET", "/prod/sso/v1/tenants").Json().at(0),
            json({{"Name", "Escola Aurora"}, {"Slug", "aurora"}}));
}

TEST_F(ServerAccess, EveryBearerCallChecksItsToken) {
  const std::string bia = server_->TokenFor("bia");
  // The head and signature of one user's token around the claims of another. The length to replace
  // is that of the old middle, as the new one may be longer or shorter.
  const std::string forged = std::string(bia).replace(bia.find('.') + 1, MiddleOf(bia).size(),
                                                      MiddleOf(server_->TokenFor("ana")));
  // In order: no token, three parts without meaning, swapped claims, an empty signature, a token
  // from another server instance, and a hand-over, which this server did make but which is not a
  // bearer token.
  const std::string tokens[] = {"",
                                "a.b.c",
                                forged,
                                bia.substr(0, bia.rfind('.') + 1),
                                DemoServer(options_).TokenFor("ana"),
                                server_->HandOverFor(1)};
  const std::pair<const char*, std::string> calls[] = {
      {"GET", "activities/"},
      {"GET", "guides/"},
      {"GET", "guides/book/"},
      {"GET", "guides/ondrel/"},
      {"GET", "guides/amount/"},
      {"GET", "applicationuser/educationsystem/image/"},
      {"GET", "gamifications/puzzle/area/1"},
      {"PUT", "gamifications/puzzle/area/1"},
      {"POST", "student/activities/log/"},
      {"POST", "teacher/activities/log/"},
  };
  // Ten calls with six tokens each. The PUT and the POSTs are given no body, and still the answer
  // must be 401 and not a complaint about the request.
  for (const auto& [method, path] : calls) {
    for (const std::string& token : tokens) {
      const Reply reply = Send(method, "/v1/" + path, token);
      EXPECT_EQ(reply.status, 401) << path << " with " << token;
      EXPECT_TRUE(reply.Json()["Message"].is_string());
    }
  }
}

TEST(ServerTokens, Expire) {
  const TokenSigner signer("secret");
  EXPECT_TRUE(signer.Verify(signer.Sign({{"sub", "ana"}}, 60s)));
  // A negative lifetime makes a token that has run out already, so the test need not wait.
  EXPECT_FALSE(signer.Verify(signer.Sign({{"sub", "ana"}}, -1s)));
}

// A missing role or right answers 403, a class that is missing or not the teacher's own 400. The
// amounts are no secret to a pupil: without the right to the book the call succeeds and counts 0.
TEST_F(ServerAccess, RolesRightsAndClassesAreChecked) {
  EXPECT_EQ(Get("bia", "/v1/guides/book/").status, 403);
  EXPECT_EQ(Get("bia", "/v1/guides/amount/").Json()["Book"], 0);
  EXPECT_EQ(Get("carla", "/v1/gamifications/puzzle/area/1").status, 403);
  EXPECT_EQ(Get("carla", "/v1/guides/?classId=21").status, 400);
  EXPECT_EQ(Get("carla", "/v1/guides/amount/").status, 400);
  EXPECT_EQ(Send("POST", "/v1/teacher/activities/log/", server_->TokenFor("ana")).status, 403);
  EXPECT_EQ(Send("POST", "/v1/student/activities/log/", server_->TokenFor("carla")).status, 403);
}

TEST_F(ServerAccess, TheHandOverHoldsTheActivityAndATeachersToken) {
  json handOver = Payload(server_->HandOverFor(7));
  // The server's ids are the catalogue's numbers plus 1000, so activity 7 becomes 1007.
  EXPECT_EQ(handOver["ActivityContent"]["ActivityId"], 1007);
  EXPECT_EQ(handOver["ActivityContent"]["NecessaryHits"], 9);
  // The hand-over is refused as a bearer token itself; the token inside it is the one that opens
  // the teacher's calls.
  EXPECT_EQ(Send("GET", "/v1/guides/?classId=11", handOver["Token"]).status, 200);
}

TEST_F(ServerAccess, ThePasswordOutlivesARestartWithoutBeingStored) {
  options_.dataDir = scratch_ / "data";
  // The first restart takes up the data folder, the second has to arrive at the same password from
  // what the first left there.
  Restart();
  const std::string password = server_->Password();
  Restart();
  EXPECT_EQ(LogIn("ana", password).status, 200);
  for (const auto& file : std::filesystem::directory_iterator(options_.dataDir)) {
    EXPECT_EQ(ReadFile(file).find(password), std::string::npos) << file;
  }

  // A password set in the options takes the place of the derived one, which then stops working.
  options_.password = "chosen";
  Restart();
  EXPECT_EQ(LogIn("ana", password).status, 400);
  EXPECT_EQ(LogIn("ana", "chosen").status, 200);

  // Ten of 32 letters and digits: 50 bits.
  EXPECT_THAT(password, testing::MatchesRegex("[a-hj-km-np-z1-9]{5}-[a-hj-km-np-z1-9]{5}"));
  // The password follows from the secret. Its alphabet leaves out i, l, o and 0, which makes 23
  // letters and 9 digits.
  EXPECT_NE(DeriveDemoPassword("another secret"), password);
}

TEST_F(ServerAccess, WhatIsStoredIsForItsOwnerOnlyFromTheStart) {
  // With a mask of 0 the system takes no permission bits away, so the modes found below are the
  // server's own doing. The mask belongs to the whole process and is put back right after the
  // restart.
  const mode_t umask = ::umask(0);
  const std::filesystem::path data = scratch_ / "made" / "data";
  options_.dataDir = data;
  Restart();
  ::umask(umask);
  // Makes the server store something before its files are looked at.
  EXPECT_EQ(Send("PUT", "/v1/gamifications/puzzle/area/1", server_->TokenFor("ana"), "[]").status,
            200);

  const auto modeOf = [](const std::filesystem::path& path) {
    // `struct` is needed here, because the function of the same name hides the type.
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
  };
  EXPECT_EQ(modeOf(scratch_ / "made"), 0700u);
  EXPECT_EQ(modeOf(data), 0700u);
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(data)) {
    names.push_back(file.path().filename());
    EXPECT_EQ(modeOf(file), 0600u) << file;
  }
  // The exact list also catches any further file left beside these two, whose mode would matter as
  // much.
  EXPECT_THAT(names, testing::UnorderedElementsAre("signing.key", "demo.sqlite"));

  // Left open to others by an earlier run.
  server_.reset();
  // `perms::all` is 0777. The next start has to narrow the folder to 0700 and the files to 0600
  // again, not just create new ones that way.
  std::filesystem::permissions(data, std::filesystem::perms::all);
  for (const char* name : {"signing.key", "demo.sqlite"}) {
    std::filesystem::permissions(data / name, std::filesystem::perms::all);
  }
  Restart();
  EXPECT_EQ(modeOf(data), 0700u);
  EXPECT_EQ(modeOf(data / "signing.key"), 0600u);
  EXPECT_EQ(modeOf(data / "demo.sqlite"), 0600u);
}

TEST_F(ServerAccess, FailedLoginsAreThrottledByNameOnly) {
  const std::string password = server_->Password();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LogIn("ana", "guess" + std::to_string(i)).status, 400);
  // Sends the right password, so a refusal for the name that failed five times comes from the
  // throttle and not from the check of the password.
  const auto wait = [&](const std::string& culture, const std::string& user) {
    return Send("POST", "/v1/authentication/login/" + culture, "",
                json{{"Username", user}, {"Password", password}}.dump());
  };
  EXPECT_EQ(wait("?culture=en", "ana").Json()["Message"],
            "Too many tries. Wait a minute and try again.");
  EXPECT_EQ(wait("?culture=ptbr", "ana").Json()["Message"],
            "Muitas tentativas. Espere um minuto e tente de novo.");
  // Without a culture the server cannot know the language and answers in both, Portuguese first.
  const Reply unasked = wait("", "ana");
  EXPECT_EQ(unasked.status, 400);
  EXPECT_EQ(unasked.Json()["Message"],
            "Muitas tentativas. Espere um minuto e tente de novo. / Too many tries. Wait a minute "
            "and try again.");
  EXPECT_EQ(wait("?culture=en", "bia").status, 200);

  // Every local user shares 127.0.0.1: the failures of other names lock nobody out.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(LogIn("nobody" + std::to_string(i), "x").status, 400);
  EXPECT_EQ(wait("?culture=en", "carla").status, 200);
}

TEST(ServerLoginThrottle, ForgetsAfterAMinuteAndARightPasswordClearsTheName) {
  using Clock = LoginThrottle::Clock;
  LoginThrottle throttle;
  // The time is handed to Admit, so a minute passes here without waiting. Only the differences
  // from this point count.
  const Clock::time_point start;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(throttle.Admit("ana", start));
  // Refused attempts are not counted: the name is free again a minute after its first failure.
  for (int i = 0; i < 100; ++i)
    EXPECT_FALSE(throttle.Admit("ana", start + std::chrono::seconds(59)));
  EXPECT_TRUE(throttle.Admit("ana", start + std::chrono::seconds(60)));

  // Four wrong, one right, then as many wrong again as a name may have.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(throttle.Admit("bia", start));
  // The right password has to pass Admit too, as the fifth attempt. Without Forgive the first
  // attempt of the loop below would be the sixth and be refused.
  ASSERT_TRUE(throttle.Admit("bia", start));
  throttle.Forgive("bia");
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(throttle.Admit("bia", start)) << i;
  EXPECT_FALSE(throttle.Admit("bia", start));
}

TEST(ServerLoginThrottle, AFullTableForgetsItsOldestNamesAndRefusesNobodyForIt) {
  using Clock = LoginThrottle::Clock;
  LoginThrottle throttle;
  const Clock::time_point start;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(throttle.Admit("ana", start));
  ASSERT_FALSE(throttle.Admit("ana", start));
  // Refusals enter nothing, and new names push the oldest out.
  for (int i = 0; i < 5000; ++i)
    ASSERT_FALSE(throttle.Admit("ana", start + std::chrono::seconds(1)));
  // One attempt each for 5000 new names, enough to push out the name that was refused above.
  for (int i = 0; i < 5000; ++i) {
    ASSERT_TRUE(throttle.Admit("name" + std::to_string(i), start + std::chrono::seconds(2))) << i;
  }
  EXPECT_TRUE(throttle.Admit("carla", start + std::chrono::seconds(3)));
  // Just 3 seconds after its failures, far from the minute, so the name is free because the table
  // dropped it.
  EXPECT_TRUE(throttle.Admit("ana", start + std::chrono::seconds(3)));
  // The newest names are still counted.
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(throttle.Admit("name4999", start + std::chrono::seconds(3)));
  // One attempt in the long loop and four just now make five; this is the sixth.
  EXPECT_FALSE(throttle.Admit("name4999", start + std::chrono::seconds(3)));
}

/// The quickest of five runs of each, taken in turn, so that a busy spell of the machine slows
/// both alike.
template <class Work, class Other>
std::pair<std::chrono::nanoseconds, std::chrono::nanoseconds> TimesOf(Work work, Other other) {
  // Starts at the longest duration there is, so the first run always replaces it.
  auto quickest = std::make_pair(std::chrono::nanoseconds::max(), std::chrono::nanoseconds::max());
  const auto time = [](auto& run, std::chrono::nanoseconds& best) {
    const auto start = std::chrono::steady_clock::now();
    run();
    // The type is spelled out because the clock's own duration may be another one, and std::min
    // needs both arguments alike.
    best = std::min<std::chrono::nanoseconds>(best, std::chrono::steady_clock::now() - start);
  };
  // Five is also the number of failures that the throttle admits for a name. A sixth login in the
  // same minute would time the refusal instead of the check.
  for (int i = 0; i < 5; ++i) {
    time(work, quickest.first);
    time(other, quickest.second);
  }
  return quickest;
}

TEST_F(ServerAccess, ALoginTakesAsLongForAnyNameAndHoldsUpNobody) {
  options_.dataDir = scratch_ / "data";  // With hashes that take their time.
  Restart();
  const auto [known, unknown] =
      TimesOf([&] { LogIn("ana", "wrong"); }, [&] { LogIn("nobody", "wrong"); });
  // If the password were hashed for known names alone, an unknown one would be answered in a small
  // part of the time.
  EXPECT_GT(unknown, known / 2);

  const std::string token = server_->TokenFor("bia");
  // More logins at once than the server has workers.
  std::vector<std::future<Reply>> logins;
  // Each login has a name of its own, so the throttle lets them all through to the slow hashing.
  for (int i = 0; i < 12; ++i) {
    logins.push_back(std::async(std::launch::async,
                                [this, i] { return LogIn("user" + std::to_string(i), "x"); }));
  }
  // A quarter of a login's time: long enough for the logins to be under way, short enough that
  // they are not done.
  std::this_thread::sleep_for(known / 4);
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(Send("GET", "/v1/activities/", token).status, 200);
  const auto listed = std::chrono::steady_clock::now() - asked;
  for (auto& login : logins) EXPECT_EQ(login.get().status, 400);
  // Less than half a login's time means that the list did not wait for a login to finish.
  EXPECT_LT(listed, known / 2);
}

}  // namespace
}  // namespace tarovin::server
