/*
 * Tests how a stored language is corrected, how a table of names is replaced from JSON, and how
 * colors are parsed and lightened.
 */
#include "core/language.h"
#include "core/value_records.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using Texts = SceneTest;

TEST_F(Texts, AnUnknownLanguageBecomesPortuguese) {
  Settings().SetString("Language", "EN");
  // Asking for the code also writes the replacement back to the settings.
  EXPECT_EQ(LanguageCode::Get(), "ptbr");
  EXPECT_EQ(Settings().GetString("Language"), "ptbr");
}

TEST_F(Texts, ATableIsReplacedWholeOrNotAtAllAndOutlivesScenes) {
  ActivityNamesContentHolder::Instance().Setup(R"({"7": "sete", "8": "oito"})");
  // This table has no 8, so "oito" would still be found below if the two were merged.
  ActivityNamesContentHolder::Instance().Setup(R"({"7": "seven"})");
  // In the third, a good entry comes before the bad key, and must not be kept either.
  for (const TextAsset& bad : {TextAsset(), TextAsset("[1]"), TextAsset(R"({"8": "x", "y": "z"})"),
                               TextAsset(R"({"8": 8})")}) {
    ActivityNamesContentHolder::Instance().Setup(bad);
  }
  Show([](SceneBuilder&) {});
  EXPECT_EQ(ActivityNamesContentHolder::Instance().GetValue(7), "seven");
  EXPECT_EQ(ActivityNamesContentHolder::Instance().GetValue(8), "####");
  EXPECT_TRUE(Logged("Exception Message SetupErrorMessages : "));
}

TEST(Colors, AreReadFromThreeOrFourIntegers) {
  // A part that is not a whole number counts as 255, as do "abc", "0.5" and the nothing after a
  // last comma. Values are not clamped, so 510 gives 2.
  const std::pair<const char*, Color> cases[] = {{"255,0,51", {1, 0, 0.2f, 1}},
                                                 {" 255 , +0 , 0 ,51", {1, 0, 0, 0.2f}},
                                                 {"0,abc,0", {0, 1, 0, 1}},
                                                 {"0.5,0,", {1, 0, 1, 1}},
                                                 {"510,-255,0", {2, -1, 0, 1}},
                                                 {"", kClear},
                                                 {"255,0", kClear},
                                                 {"1,2,3,4,5", kClear}};
  for (const auto& [text, color] : cases)
    EXPECT_EQ(ColorExtension::stringToColor(text), color) << text;
  // Goes half of the way to white: 0 becomes 0.5 and 0.5 becomes 0.75, while alpha stays.
  EXPECT_EQ(ColorExtension::colorAdjust({0, 1, 0.5f, 0.25f}, 0.5f), (Color{0.5f, 1, 0.75f, 0.25f}));
}

}  // namespace
}  // namespace tarovin
