#pragma once

#include <string>

#include "driver/driver.h"

namespace tarovin {

/// Carries out one line of the driver's language and gives its answer: one line of JSON.
///
///     wait SECONDS | until SCENE | tap NAME | tap X Y | drag X1 Y1 X2 Y2 | type TEXT | key NAME
///     network on | network off | look | shot FILE
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace tarovin
