#pragma once
/// The remote-call table of a networked class. C++ has no reflection over methods, so each class
/// lists its calls once, in id order, with a builder:
///
///     static const MethodTable& Calls() {
///         static const MethodTable table = MethodTableBuilder<Chat>()
///             .Add(0, &Chat::Say, "Say", SendPermission::All)
///             .Add(1, &Chat::Mute, "Mute", SendPermission::ServerOnly, /*secondsToSkip*/ 5, /*newReplacesOld*/ true)
///             .Build();
///         return table;
///     }
///
/// A class's own calls carry the ids 0, 1, 2, ... without gaps, and their position in the table is
/// the method index on the wire. The ten built-in calls of every networked object follow them.
/// The builder checks all this when the table is made and throws `std::logic_error` on a gap, a
/// repeat or more than 255 entries. Tables are immutable; safe to read from any thread.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/objects/call_value.h"

namespace MyFramework::Network {

class NetworkObject;

/// Who may send a call: the client sends `All` and `ClientOnly` ones, the server `All` and
/// `ServerOnly` ones; each side runs only what the other may send.
enum class SendPermission : std::uint8_t { All = 0, ServerOnly = 1, ClientOnly = 2 };
const char* SendPermissionName(SendPermission permission);

/// One entry of a table.
struct MethodNetworkObject {
    std::uint8_t id = 0;  ///< the position in the table
    std::int32_t secondsToSkip = 0;
    bool newReplacesOld = false;
    bool isDestroy = false;
    SendPermission sendPermission = SendPermission::All;
    std::vector<ParameterKind> parameterTypes;
    std::string name;
    std::function<void(NetworkObject& target, const CallArguments& arguments)> invoke;
};

/// The table positions of the ten built-in calls.
struct BuiltInPositions {
    std::uint8_t lastSend = 0;
    std::uint8_t destroy = 0;
    std::uint8_t lastFloat = 0, afterCreateFloat = 0;
    std::uint8_t lastByte = 0, afterCreateByte = 0;
    std::uint8_t lastShort = 0, afterCreateShort = 0;
    std::uint8_t lastInt = 0, afterCreateInt = 0;
};

class MethodTable {
public:
    std::vector<MethodNetworkObject> methods;
    BuiltInPositions builtIns;

    std::size_t Size() const { return methods.size(); }
    /// The entry at a wire index, or null for an index past the table.
    const MethodNetworkObject* At(std::uint8_t index) const { return index < methods.size() ? &methods[index] : nullptr; }
};

namespace detail {
template <class T, class... P, std::size_t... I>
void InvokeWith(T& target, void (T::*method)(P...), const CallArguments& arguments, std::index_sequence<I...>) {
    (target.*method)(std::get<ParameterStorage<P>>(arguments[I])...);
}
/// Appends the ten built-in calls of `NetworkObject` (network_object.cpp).
void AppendBuiltIns(MethodTable& table);
}  // namespace detail

template <class T>
class MethodTableBuilder {
public:
    template <class... P>
    MethodTableBuilder& Add(std::uint8_t id, void (T::*method)(P...), std::string name, SendPermission permission,
                            std::int32_t secondsToSkip = 0, bool newReplacesOld = false) {
        if (id != table_.methods.size()) throw std::logic_error("call " + name + ": ids must run 0, 1, 2, ... in order");
        MethodNetworkObject entry;
        entry.id = id;
        entry.secondsToSkip = secondsToSkip;
        entry.newReplacesOld = newReplacesOld;
        entry.sendPermission = permission;
        entry.parameterTypes = {ParameterKindOf<ParameterStorage<P>>::kind...};
        entry.name = std::move(name);
        entry.invoke = [method](NetworkObject& target, const CallArguments& arguments) {
            auto* self = dynamic_cast<T*>(&target);
            if (self == nullptr) throw std::logic_error("call on an object of another class");
            detail::InvokeWith(*self, method, arguments, std::index_sequence_for<P...>{});
        };
        table_.methods.push_back(std::move(entry));
        return *this;
    }

    MethodTable Build() {
        detail::AppendBuiltIns(table_);
        return std::move(table_);
    }

private:
    MethodTable table_;
};

}  // namespace MyFramework::Network
