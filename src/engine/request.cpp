/*
 * Wraps a platform exchange in a routine that polls it once a frame until a reply arrives.
 */
#include "engine/request.h"

#include "engine/services.h"

namespace tarovin {

RoutineOf<platform::HttpReply> Fetch(platform::HttpRequest request) {
  const auto exchange = Platform().http.Send(std::move(request));
  while (true) {
    co_await NextFrame();
    if (auto reply = exchange->Poll()) co_return std::move(*reply);
  }
}

}  // namespace tarovin
