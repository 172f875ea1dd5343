/*
 * Turns queued calls and creations into wire bytes. The base class fixes the object id when the
 * record is made, and ToBytes runs the subclass's Write or replays the bytes kept from an earlier
 * write.
 */
#include "net/objects/method_serialization.h"

#include "net/objects/call_codec.h"
#include "net/objects/network_object.h"

namespace MyFramework::Network {

MethodSerialization::MethodSerialization(NetworkObject& object) : obj(engine::Ref<NetworkObject>(&object)) {
    // Low byte first: id 258 (0x0102) is stored as 2, 1, and ObjectId puts it together the same
    // way.
    idObjectBytes[0] = static_cast<std::uint8_t>(object.id);
    idObjectBytes[1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(object.id) >> 8);
}

void MethodSerialization::ToBytes(platform::ByteWriter& writer) {
    if (typeSerialization == TypeSerialization::NeedLoad) {
        writer.Bytes(complitlyBytes);
        return;
    }
    // The record goes through its own writer because the caller's may already hold other records,
    // and just this one's bytes are to be kept.
    platform::ByteWriter record;
    Write(record);
    writer.Bytes(record.Data());
    if (typeSerialization == TypeSerialization::NeedSave) {
        complitlyBytes = record.Take();
        typeSerialization = TypeSerialization::NeedLoad;
    }
}

bool MethodSerialization::ToDelete() const {
    auto* object = obj.TryGet();
    return object == nullptr || object->destoyed;
}

SimpleMethodSerialization::SimpleMethodSerialization(NetworkObject& object, const MethodNetworkObject& m, CallArguments p)
    : MethodSerialization(object), method(m), parameters(std::move(p)) {}

void SimpleMethodSerialization::Write(platform::ByteWriter& writer) const {
    writer.U8(idObjectBytes[0]);
    writer.U8(idObjectBytes[1]);
    writer.U8(method.id);
    for (const auto& value : parameters) WriteCallValue(writer, value);
}

// Template and owner are copied here, so Write needs no live object.
CreateObjectMethodSerialization::CreateObjectMethodSerialization(NetworkObject& object)
    : MethodSerialization(object), prefab_(object.prefab), owner_(object.userId) {
    MarkToSave();
}

void CreateObjectMethodSerialization::Write(platform::ByteWriter& writer) const {
    writer.U8(idObjectBytes[0]);
    writer.U8(idObjectBytes[1]);
    writer.U8(NetworkObject::CREATE_OBJECTC);
    writer.U8(prefab_);
    writer.I16(owner_);
}

}  // namespace MyFramework::Network
