#include "core/data_holder.h"
#include "core/director.h"
#include "support/app_test.h"

namespace tarovin {
namespace {

TEST_F(AppTest, EachKindOfUserLandsOnTheRightScreen) {
  Launch();
  app->Until("Login");
  ExpectTidyScreen("w");
  LogIn("davi");
  ExpectTidyScreen("c");
  app->Tap("ClassCard");
  app->Until("PostLoginSelection");
  ExpectTidyScreen("m");
  Enter("sam");
  EXPECT_EQ(Scenes().Active(), "PostLoginSelection");
}

}  // namespace
}  // namespace tarovin
