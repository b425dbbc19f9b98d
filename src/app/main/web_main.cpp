#include "app/application.h"
#include "engine/engine.h"
#include "platform/web/web_platform.h"

int main() {
  using namespace tarovin;

  // They outlive this function: the browser calls the engine from its animation frames.
  static platform::WebPlatform web;
  try {
    static Engine engine(web.GetServices());
    StartApp(ParseConfiguration(web.ConfigurationText()),
             web.Entry() == "teacher" ? Entry::TeacherPage : Entry::PupilPage);
    web.Run(engine);
  } catch (const std::exception& failure) {
    web.GetServices().host.Log(platform::LogLevel::Error, failure.what());
    return 1;
  }
}
