#pragma once
/// Writes and reads call parameters in their wire form (call_value.h). Reading goes through the
/// bounds-checked reader: a short record, a negative string length or an array count larger than
/// what is left throws `platform::ByteReadError` before anything is allocated.

#include "net/objects/call_value.h"
#include "platform/bytes/byte_reader.h"

namespace MyFramework::Network {

void WriteCallValue(platform::ByteWriter& writer, const CallValue& value);
CallValue ReadCallValue(platform::ByteReader& reader, ParameterKind kind);
/// Does the stored value have the declared kind?
bool HasKind(const CallValue& value, ParameterKind kind);

}  // namespace MyFramework::Network
