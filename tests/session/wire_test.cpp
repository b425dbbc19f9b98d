/*
 * Checks how records, tokens and secrets are turned into text and back: JSON for the records, the
 * encoded middle part and claims of a token, and encrypted values in the settings. The cipher
 * tests fix a pass phrase and salt first, because what is stored can be read only with the same
 * pair. Input that cannot be read gives an empty optional or an empty string.
 */
#include "core/configuration.h"
#include "session/cipher.h"
#include "session/scripted_backend.h"
#include "session/token.h"
#include "session/wire_json.h"

namespace tarovin {
namespace {

using WireTest = SceneTest;

TEST_F(WireTest, WritesEveryMemberInOrder) {
  EXPECT_EQ(ToJson(DTOLog{1, 7}),
            R"({"GuideId":1,"ActivityId":7,"Hits":0,"Errors":0,"TotalTime":0,"PausedTime":0})");
  // The quote is escaped and the accented letters stay as they are; a missing password is written
  // as null and not left out.
  EXPECT_EQ(ToJson(DTOHubLoginRequest{"jo\"ão", "aurora", std::nullopt}),
            R"({"Username":"jo\"ão","Slug":"aurora","Password":null})");
  EXPECT_EQ(ToJson(std::vector<DTOPieceContent>{}), "[]");
}

TEST_F(WireTest, ReadsLooselyWrittenRecords) {
  // Names match in any case, and of two that match the later wins, so Star is 3 and not 1. Numbers
  // and booleans may come as strings, and unknown members are skipped.
  const auto read = FromJson<DTOLogResponse>(
      R"({"star": 1, "Star": "3", "FINISHED": "True", "Extra": [], "attPoints": {"Points": "7.5"}})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Star, 3);
  EXPECT_TRUE(read->Finished);
  EXPECT_EQ(read->AttPoints.value().Points, 7.5f);
  EXPECT_FALSE(FromJson<DTOLogResponse>(R"({"AttPoints": null})").value().AttPoints);
}

TEST_F(WireTest, RefusesWhatIsNotTheRecord) {
  // Null suits an optional member but not a list element or a number. The last value is 2^32 + 1,
  // which would wrap round to 1 in 32 bits if its range went unchecked.
  for (const char* text :
       {"", "null", "[]", R"({"AreaContent": [{"Area)", R"({"AreaContent": {}})",
        R"({"AreaContent": [null]})", R"({"AreaContent": [{"AreaId": null}]})",
        R"({"AreaContent": [{"AreaId": "one"}]})", R"({"AreaContent": [{"AreaId": 1.5}]})",
        R"({"AreaContent": [{"AreaId": true}]})", R"({"AreaContent": [{"AreaId": 4294967297}]})"}) {
    EXPECT_FALSE(FromJson<DTOActivitiesResponse>(text)) << text;
  }
}

TEST_F(WireTest, DecodesBase64UrlOfEveryLength) {
  // The first three texts have 6, 7 and 8 bytes, which take none, two and one padding sign. Their
  // > and ? encode to + and /, the two signs that the URL form replaces.
  for (const std::string text : {">>>???", ">>>???a", ">>>???ab", "maçã"}) {
    EXPECT_EQ(MiddlePart(TokenOf(text)), text);
  }
  // No parts, a single part, a middle of one character, which is too short for a byte, and signs
  // outside the alphabet.
  for (const char* token : {"", "YWJj", "a.b.c", "a.!!!!.c"}) EXPECT_EQ(MiddlePart(token), "");
}

TEST_F(WireTest, APageTokenNeverPermitsSpeechAndMayLackTheClasses) {
  const std::string teacher =
      TokenOf(R"({"Role": "", "Permissions": [true, false, true, false, true], "Idioms": "[2]"})");
  // The same token is refused by default and accepted as one from the page, so the source given
  // decides.
  EXPECT_FALSE(ReadClaims(teacher));
  const Claims claims = ReadClaims(teacher, TokenSource::Page).value();
  EXPECT_EQ(claims.gameType, GameType::Teacher);
  EXPECT_TRUE(claims.permissions.HasBook);
  EXPECT_FALSE(claims.permissions.HasTTS);
}

class CipherTest : public SceneTest {
 protected:
  CipherTest() {
    // The fixed texts expected below hold only for this pair.
    Configuration::Current().passPhrase = "0F8FAD5B-D9CB-469F-A165-70867728950E";
    Configuration::Current().salt = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";
  }
};

TEST_F(CipherTest, StoresWhatInstalledAppsStored) {
  StoreSecret("Username", "joão");
  // Pins the stored form: the same keys and text must give the same string, or values already in
  // the settings could no longer be read.
  EXPECT_EQ(Settings().GetString("Username"), "y+oi+2PBKmQFOm/NluPmRw==");
  StoreSecret("Username", "");
  // An empty text is encrypted too and not stored as an empty setting.
  EXPECT_EQ(Settings().GetString("Username"), "Qy+TkB8uKjtTKPVE3K1eAQ==");

  // Covers an empty text, one of exactly eight bytes, and characters of two, three and four bytes
  // in UTF-8.
  for (const std::string text : {"", "8 bytes!", "ação € 🦜"}) {
    StoreSecret("Password", text);
    EXPECT_EQ(ReadSecret("Password"), text);
  }
  EXPECT_EQ(AuthHelper::HashToString(AuthHelper::DTOLogToHash({1, 7}).value()),
            ToJson(DTOLog{1, 7}));
}

TEST_F(CipherTest, ADamagedOrForeignSecretReadsAsEmpty) {
  for (const char* stored : {"not Base64!", "y+oi+2PBKmQF"}) {
    Settings().SetString("Password", stored);
    EXPECT_EQ(ReadSecret("Password"), "") << stored;
  }
  // Drops what the reads above may have logged, so the entry checked below comes from the read
  // with the other salt.
  app->platform.log.clear();
  StoreSecret("Password", "joão");
  Configuration::Current().salt = "another";
  EXPECT_EQ(ReadSecret("Password"), "");
  EXPECT_TRUE(Logged("Exception : "));
  // Going back to the first salt shows that the failed read left the stored value alone, and lets
  // the pass phrase be tested by itself.
  Configuration::Current().salt = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";
  EXPECT_EQ(ReadSecret("Password"), "joão");
  Configuration::Current().passPhrase = "another";
  EXPECT_EQ(ReadSecret("Password"), "");
}

TEST_F(CipherTest, TheStoredTokenFollowsItsSettingAndTheKeys) {
  StoreToken("a.b.c");
  EXPECT_EQ(StoredToken(), "a.b.c");
  const std::string first = Settings().GetString("UserToken");
  StoreToken("d.e.f");
  EXPECT_EQ(StoredToken(), "d.e.f");
  Configuration::Current().salt = "another";
  // The token was read successfully just before, so a value remembered without regard to the keys
  // would show up here.
  EXPECT_EQ(StoredToken(), "");
  Configuration::Current().salt = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";
  EXPECT_EQ(StoredToken(), "d.e.f");
  // Puts the earlier encrypted text back without StoreToken, so a read must follow the setting and
  // not the last token stored.
  Settings().SetString("UserToken", first);
  EXPECT_EQ(StoredToken(), "a.b.c");
  DeleteToken();
  EXPECT_EQ(StoredToken(), "");
}

}  // namespace
}  // namespace tarovin
