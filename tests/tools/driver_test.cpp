/*
 * Sends text commands to the running app as an outside script would and checks the JSON answers,
 * for a complete login as well as for commands that must fail. The configuration parser is tested
 * apart from that, without an app.
 */
#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "support/app_test.h"

namespace tarovin {
namespace {

class DriverCommands : public AppTest {
 protected:
  nlohmann::json Run(const std::string& line) {
    // Parsing throws if the answer is not valid JSON, so each command run here also checks the
    // format.
    return nlohmann::json::parse(RunCommand(*app, line));
  }
};

TEST_F(DriverCommands, AScriptLogsInAndLooksAround) {
  Launch();
  for (const std::string& line : std::vector<std::string>{
           "until Login", "tap DirectLoginButton", "wait 1", "tap UsernameField", "type ana",
           "key Tab", "type " + server.Password(), "tap LoginButton", "until PostLoginSelection"}) {
    ASSERT_EQ(Run(line), nlohmann::json({{"ok", true}})) << line;
  }
  const auto seen = Run("look");
  EXPECT_EQ(seen["state"], "Play");
  EXPECT_THAT(seen["controls"].dump(), testing::HasSubstr("ExploreButton"));
  EXPECT_THAT(seen["log"].dump(), testing::HasSubstr("Login Successful"));
  // Each look hands out the log lines gathered since the one before, so a second look straight
  // after it finds none.
  EXPECT_THAT(Run("look")["log"], testing::IsEmpty());
}

TEST_F(DriverCommands, WhatCannotBeDoneIsAnsweredWithAnError) {
  Launch();
  // Covers an unknown command, bad or too few arguments, a missing target, an unknown scene and a
  // path that cannot be written. Each must come back as an answer, since a thrown error would end
  // the script.
  for (const char* line : {"jump", "wait soon", "tap Nothing", "drag 1 2", "network maybe",
                           "until Nowhere", "shot /nowhere/x.png"}) {
    const auto answer = Run(line);
    EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << line;
  }
}

TEST(ConfigurationText, IsRefusedWithOneSentence) {
  for (const char* text : {"", "[]", R"({"api": 3})", R"({"api": "https://a/v1/"})"}) {
    EXPECT_THROW(ParseConfiguration(text), Fault) << text;
  }
}

}  // namespace
}  // namespace tarovin
