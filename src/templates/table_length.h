#pragma once

#include "engine/fault.h"
#include "engine/services.h"

namespace tarovin {

/// Whether a list of `given` answers fills a table of `slots` exactly. A mismatch is logged.
inline bool FitsTable(int given, int slots) {
  if (given == slots) return true;
  LogInfo("Details: Tamanho Diferente do Array");
  LogInfo(" Vator da Referencia: {}", given);
  LogInfo(" Vetor do Objeto: {}", slots);
  return false;
}

/// The same for a table that cannot be played unfilled: after the log lines it throws a `Fault`.
inline void RequireFitsTable(int given, int slots) {
  if (!FitsTable(given, slots)) throw Fault("{} answers do not fit a table of {}", given, slots);
}

}  // namespace tarovin
