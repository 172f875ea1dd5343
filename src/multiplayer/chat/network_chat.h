#pragma once
/// `NetworkChat`: the networked object that carries chat lines between the players and the lobby
/// server or a room server. Each server makes one chat object for each client; on the client it
/// is reachable through `networkChat`. A line the player types first meets the local commands
/// ("-mem", "-id" for moderators, "-log"), then goes to the server; the lines the server sends are
/// kept in `lines` (at most 50) and handed to the chat screen through `onLine`. A new client also
/// receives the server's recent lines (the history package) and shows them. Every call waits at
/// most 600 s in a client's queue and none replaces another. Main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/objects/network_object.h"

namespace vantrel::multiplayer {

/// To whom a match line goes.
enum class SendToChatType : std::uint8_t { None = 255, ToAll = 0, ToTeam = 1 };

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
    /// Lines a client keeps.
    static constexpr std::size_t kMaxLines = 50;
    /// The preference (document 0) that holds the full-log access code, and its shipped value.
    static constexpr const char* kLogCodeKey = "MyDebug.logAccessCode";
    static constexpr const char* kDefaultLogCode = "318026";

    /// One shown line: an empty nickname and user id mark a system line.
    struct Line {
        std::string nickName;
        std::string text;
        std::array<float, 4> color{1, 1, 1, 1};
        std::vector<std::uint8_t> userId;
    };

    /// The chat object of the current connection, or null.
    static NetworkChat* networkChat;
    /// Every line shown, as it arrives (the chat screen); may be empty.
    static inline std::function<void(const Line&)> onLine;
    /// Both chat windows are to be emptied (a new chat object started).
    static inline std::function<void()> onClear;
    /// The team taken for the local player while it has no creature in a room (-1: no team).
    static inline std::int16_t ownTeam = -1;
    /// The local player's team: its match creature's, else `ownTeam`.
    static std::int16_t OwnTeam();
    /// Server: what a room does with a line a match client typed (call 0); the server program
    /// sets it, a game has none.
    static inline std::function<void(NetworkChat& from, const std::string& chatMessage, std::uint8_t sendType)> onMatchLine;
    /// The team rule of match lines: a line of `senderTeam` sent as `sendType` is shown to a
    /// player of team `own` (-1 for no team) unless it is a team line of another team.
    static bool TeamLineShown(std::int16_t senderTeam, std::uint8_t sendType, std::int16_t own);
    /// The lines received, oldest first.
    std::vector<Line> lines;

    static const MyFramework::Network::MethodTable& Table();
    const MyFramework::Network::MethodTable& Calls() const override { return Table(); }
    void Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                    std::uint8_t templateIndex) override;
    void OnDestroyed() override;
    /// Client: the history package ([count][calls of this object]). Server: writes it.
    void LaunchAtNewClientsLast(const std::vector<std::uint8_t>& data) override;
    std::vector<std::uint8_t> SendToNewClientLast_byte() override;

    /// A line typed in the lobby: the local commands first, then call 1 with the nickname, the
    /// text, the sender's id and colour. Answers whether anything was sent.
    bool Send(const std::string& nickName, const std::string& chatMessage, const std::vector<std::uint8_t>& userSendId,
              const std::array<float, 3>& color);
    /// A line typed in a match: call 0.
    bool Send(const std::string& chatMessage, SendToChatType sendType);

    /// The local commands of a lobby line: answers true when the line was one (nothing is sent)
    /// and appends the system lines it shows to `shown`.
    static bool LocalCommand(const std::string& line, bool moderator, std::vector<std::string>& shown);
    /// The full-log access code as set.
    static std::string LogAccessCode();

    /// Shows a line: into `lines` and to `onLine`.
    void Show(const Line& line);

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
