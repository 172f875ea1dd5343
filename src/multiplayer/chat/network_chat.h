#pragma once
/// `NetworkChat`: the networked object that carries chat lines between the players and the lobby
/// server or a room server. Each server makes one chat object for each client; on the client it
/// is reachable through `networkChat`. A client's typed line becomes a call to the server; the
/// lines the server sends are kept in `lines` for the chat screen. Every call waits at most 600 s
/// in a client's queue and none replaces another. Main thread.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/objects/network_object.h"

namespace vantrel::multiplayer {

class NetworkChat : public MyFramework::Network::NetworkObject {
public:
    enum Call : std::uint8_t {
        kSendByUserId = 0,
        kSendWithNickname = 1,
        kSendToChatToClient = 2,
        kSendToChatAdv = 3,
        kOnlyOneUser = 4
    };
    /// Seconds a received chat call may wait in the queue.
    static constexpr std::int32_t kSecondsToSkip = 600;

    /// One shown line: an empty nickname and user id mark a system line.
    struct Line {
        std::string nickName;
        std::string text;
        std::array<float, 4> color{1, 1, 1, 1};
        std::vector<std::uint8_t> userId;
    };

    /// The chat object of the current connection, or null.
    static NetworkChat* networkChat;
    /// The lines received, oldest first.
    std::vector<Line> lines;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }
    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void OnDestroyed() override;

    // The calls, in table order.
    void SendByUserId(const std::string& chatMessage, std::uint8_t sendType);
    void SendWithNickname(const std::string& nickName, const std::string& chatMessage,
                          const std::vector<std::uint8_t>& userSendIdBytes0, const std::vector<float>& colors);
    void SendToChatToClient(const std::string& nickName, const std::string& chatMessage, std::uint8_t sendType,
                            std::uint8_t needLoad, const std::vector<float>& colorTeam, std::int16_t senderTeam,
                            const std::vector<std::uint8_t>& userSendId0, const std::vector<float>& colorPlayer);
    void SendToChatAdv(const std::string& chatMessage, const std::vector<std::string>& dopChatMessage,
                       const std::vector<float>& color);
    void OnlyOneUser(const std::string& text, const std::vector<std::uint8_t>& userSendIdBytes0);
};

}  // namespace vantrel::multiplayer
