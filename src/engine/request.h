#pragma once

#include "engine/routine.h"
#include "platform/http.h"

namespace tarovin {

/// Sends `request` and waits for its reply, at least until the next frame. A routine that is
/// stopped meanwhile abandons the request.
RoutineOf<platform::HttpReply> Fetch(platform::HttpRequest request);

}  // namespace tarovin
