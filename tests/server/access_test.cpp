#include "server/crypto.h"
#include "server/files.h"
#include "server/token_signer.h"
#include "server_fixture.h"

namespace tarovin::server {
namespace {

using namespace std::chrono_literals;
using ServerAccess = ServerFixture;

std::string MiddleOf(const std::string& token) {
  const auto start = token.find('.') + 1;
  return token.substr(start, token.rfind('.') - start);
}

nlohmann::json Payload(const std::string& token) {
  return nlohmann::json::parse(DecodeBase64Url(MiddleOf(token)).value());
}

TEST_F(ServerAccess, ALoginGivesAWorkingTokenWithTheUsersClaims) {
  const std::string token = LogIn("bia", server_->Password()).Json().at("Token");
  EXPECT_EQ(Send("GET", "/v1/activities/", token).status, 200);
  json pupil = Payload(token);
  EXPECT_EQ(pupil["Role"], "Student");
  EXPECT_EQ(pupil["Permissions"], json({true, false, false, false, false}));
  EXPECT_EQ(pupil["Idioms"], "[1]");
  EXPECT_EQ(pupil["SerieId"], 1);

  json teacher = Payload(LogIn("carla", server_->Password()).Json().at("Token"));
  EXPECT_EQ(teacher["Role"], "Teacher");
  EXPECT_EQ(teacher["Classes"], R"([{"Id":11,"Name":"1º ano A","SerieId":1}])");
}

TEST_F(ServerAccess, BadLoginsAreRefusedInTheAskedLanguage) {
  const std::string password = server_->Password();
  const auto hub = [&](const char* slug) {
    return json{{"Username", "ana"}, {"Slug", slug}, {"Password", password}}.dump();
  };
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
  const std::string forged = std::string(bia).replace(bia.find('.') + 1, MiddleOf(bia).size(),
                                                      MiddleOf(server_->TokenFor("ana")));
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
  EXPECT_FALSE(signer.Verify(signer.Sign({{"sub", "ana"}}, -1s)));
}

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
  EXPECT_EQ(handOver["ActivityContent"]["ActivityId"], 1007);
  EXPECT_EQ(handOver["ActivityContent"]["NecessaryHits"], 9);
  EXPECT_EQ(Send("GET", "/v1/guides/?classId=11", handOver["Token"]).status, 200);
}

TEST_F(ServerAccess, ThePasswordOutlivesARestartWithoutBeingStored) {
  options_.dataDir = scratch_ / "data";
  Restart();
  const std::string password = server_->Password();
  Restart();
  EXPECT_EQ(LogIn("ana", password).status, 200);
  for (const auto& file : std::filesystem::directory_iterator(options_.dataDir)) {
    EXPECT_EQ(ReadFile(file).find(password), std::string::npos) << file;
  }

  options_.password = "chosen";
  Restart();
  EXPECT_EQ(LogIn("ana", password).status, 400);
  EXPECT_EQ(LogIn("ana", "chosen").status, 200);
}

}  // namespace
}  // namespace tarovin::server
