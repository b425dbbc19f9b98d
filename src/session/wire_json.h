#pragma once

#include <optional>
#include <string>

#include "core/wire_records.h"

// The JSON form of the wire records. Each function exists for the records that travel its way.
namespace tarovin {

using namespace Zuno::WebApi::DTOs::Authentication;

/// Every member in order, without white space. Throws for a text that is not UTF-8.
template <class Record>
std::string ToJson(const Record& record);

/// Keys match in any letter case, unknown ones are skipped, and a number or a flag may come in
/// quotes. Gives nothing for a text that is empty, is not JSON or has the wrong types.
template <class Record>
std::optional<Record> FromJson(const std::string& text);

}  // namespace tarovin
