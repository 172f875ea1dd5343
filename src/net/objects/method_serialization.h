#pragma once
/// The outgoing records of a session's reliable messages: one remote call
/// ([int16 object id][uint8 method index][parameters]) or one object creation
/// ([int16 object id][uint8 255][uint8 template index][int16 owner id]). A record is written
/// once; a remembered one keeps its bytes and is replayed unchanged for later joiners.
/// Written on the session's sender thread while the main thread waits.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "net/objects/call_value.h"
#include "platform/bytes/byte_reader.h"

namespace MyFramework::Network {

class NetworkObject;
struct MethodNetworkObject;

class MethodSerialization {
public:
    enum class TypeSerialization : std::uint8_t { Simple = 0, NeedSave = 1, NeedLoad = 2 };

    explicit MethodSerialization(NetworkObject& obj);
    virtual ~MethodSerialization() = default;

    /// Appends the record; a saved record is replayed byte for byte.
    void ToBytes(platform::ByteWriter& writer);
    /// The object is gone or destroyed.
    bool ToDelete() const;
    /// The id of the object the record is for, kept when the object is gone.
    std::int16_t ObjectId() const {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(idObjectBytes[0] | (idObjectBytes[1] << 8)));
    }
    void MarkToSave() { typeSerialization = TypeSerialization::NeedSave; }

    TypeSerialization typeSerialization = TypeSerialization::Simple;
    std::vector<std::uint8_t> complitlyBytes;
    engine::Ref<NetworkObject> obj;

protected:
    virtual void Write(platform::ByteWriter& writer) const = 0;
    std::uint8_t idObjectBytes[2] = {0, 0};
};

class SimpleMethodSerialization final : public MethodSerialization {
public:
    SimpleMethodSerialization(NetworkObject& obj, const MethodNetworkObject& method, CallArguments parameters);
    const MethodNetworkObject& method;
    CallArguments parameters;

private:
    void Write(platform::ByteWriter& writer) const override;
};

class CreateObjectMethodSerialization final : public MethodSerialization {
public:
    explicit CreateObjectMethodSerialization(NetworkObject& obj);

private:
    void Write(platform::ByteWriter& writer) const override;
    std::uint8_t prefab_;
    std::int16_t owner_;
};

}  // namespace MyFramework::Network
