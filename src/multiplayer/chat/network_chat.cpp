/*
 * Carries chat lines both ways through one table of remote calls, with the session's role deciding
 * what a shared method does. A typed lobby line passes the local commands and leaves as call 1,
 * which a server hands to its lobby and a client shows. A match line leaves as call 0 and reaches
 * `onMatchLine`. Calls 2 to 4 come from the server and, like replayed history, end in `Show` when
 * the line is meant for this player. On a client `Initialize` publishes the object in
 * `networkChat`, and `OnDestroyed` withdraws it.
 */
#include "multiplayer/chat/network_chat.h"

#include <unistd.h>

#include <exception>

#include "creature/combat/specifications.h"
#include "creature/model/creature_record.h"
#include "framework/core/my_debug.h"
#include "framework/text/byte_converter.h"
#include "framework/text/localization.h"
#include "framework/text/string_loader.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/lobby_service.h"
#include "multiplayer/match/new_monstr_control.h"
#include "multiplayer/social/party_conversion.h"
#include "net/objects/method_rpc.h"
#include "net/session/net.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/player_prefs.h"
#include "storage/prefs/user_id.h"

namespace vantrel::multiplayer {

using MyFramework::MyDebug;
using MyFramework::MyPlayerPrefs;
using MyFramework::Network::MethodTable;
using MyFramework::Network::MethodTableBuilder;
using MyFramework::Network::SendFunctionType;
using MyFramework::Network::SendPermission;

NetworkChat* NetworkChat::networkChat = nullptr;

namespace {

constexpr std::array<float, 4> kDefaultColour{1, 1, 1, 1};

// Fewer than three components give white, so an empty colour list is valid input. Components past
// the third are ignored and alpha is fixed at 1.
std::array<float, 4> Colour(const std::vector<float>& rgb) {
    if (rgb.size() < 3) return kDefaultColour;
    return {rgb[0], rgb[1], rgb[2], 1};
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

std::int64_t SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    constexpr std::int64_t kMegabyte = std::int64_t{1} << 20;
    // `sysconf` answers -1 on failure, which becomes 0 here. The factors are widened to 64 bits
    // before multiplying: 2097152 pages of 4096 bytes give 8192.
    return pages > 0 && size > 0 ? std::int64_t{pages} * std::int64_t{size} / kMegabyte : 0;
}

// The "-log" toggle: any level on goes off; off goes to the level asked for.
void ToggleLog(MyDebug::LogViewType wanted, std::vector<std::string>& shown) {
    // The wanted level matters only when logging is off. With the full log on, "-log mini"
    // therefore turns logging off instead of switching to the mini level, and adds no line to
    // `shown`.
    if (MyDebug::log.load() != MyDebug::LogViewType::Off) {
        MyDebug::log = MyDebug::LogViewType::Off;
    } else {
        MyDebug::log = wanted;
        MyDebug::Init();
        const std::string line = wanted == MyDebug::LogViewType::Full ? "log enabled" : "log mini enabled";
        MyDebug::Log(line, wanted);
        shown.push_back(line);
    }
    // Stored after either branch, so the preference also records that logging was turned off.
    MyPlayerPrefs::SetInt("MyDebug.logType", static_cast<std::int32_t>(MyDebug::log.load()));
    MyPlayerPrefs::ForceSave(0);
}

}  // namespace

// Built once, on first use. The history replay relies on the ids from `kSendWithNickname` to
// `kOnlyOneUser` being consecutive, so a call added to the table has to keep that range
// meaningful.
const MethodTable& NetworkChat::Table() {
    static const MethodTable table =
        MethodTableBuilder<NetworkChat>()
            .Add(kSendByUserId, &NetworkChat::SendByUserId, "SendByUserId", SendPermission::ClientOnly, kSecondsToSkip)
            .Add(kSendWithNickname, &NetworkChat::SendWithNickname, "SendWithNickname", SendPermission::All, kSecondsToSkip)
            .Add(kSendToChatToClient, &NetworkChat::SendToChatToClient, "SendToChatToClient", SendPermission::ServerOnly,
                 kSecondsToSkip)
            .Add(kSendToChatAdv, &NetworkChat::SendToChatAdv, "SendToChatAdv", SendPermission::ServerOnly, kSecondsToSkip)
            .Add(kOnlyOneUser, &NetworkChat::OnlyOneUser, "OnlyOneUser", SendPermission::ServerOnly, kSecondsToSkip)
            .Build();
    return table;
}

void NetworkChat::Initialize(MyFramework::Network::Net& session, std::int16_t objectId, std::int16_t ownerId,
                             std::uint8_t templateIndex) {
    allClientCanSendData = true;
    NetworkObject::Initialize(session, objectId, ownerId, templateIndex);
    // A server holds one chat object for each client, so a single static pointer could not stand
    // for them; only a client sets it.
    if (!session.ServerRole()) {
        networkChat = this;
        if (onClear) onClear();
    }
}

void NetworkChat::OnDestroyed() {
    // The comparison matters when a newer chat object has already taken the pointer: destroying
    // the older one must not clear it.
    if (networkChat == this) networkChat = nullptr;
    NetworkObject::OnDestroyed();
}

// Reads a count byte, so at most 255 entries, then decodes and runs the calls in order. Each entry
// is decoded even if it is then dropped, because that moves the reader on to the next one. A
// malformed entry throws and ends the replay, but lines already shown stay.
void NetworkChat::LaunchAtNewClientsLast(const std::vector<std::uint8_t>& data) {
    if (network == nullptr || network->ServerRole() || data.empty()) return;
    platform::ByteReader reader(data);
    try {
        const std::size_t count = reader.U8();
        for (std::size_t i = 0; i < count; ++i) {
            auto call = MyFramework::Network::MethodRPC::GetMethodRPC(*network, reader, nullptr, userId);
            // Only this object's own lines replay; anything else in the package is dropped.
            auto* run = dynamic_cast<MyFramework::Network::MethodRunRPC*>(call.get());
            // Call 0 lies outside the accepted range because it carries a line from a client to a
            // server and shows nothing here.
            if (run == nullptr || run->idObject != id || run->idM < kSendWithNickname || run->idM > kOnlyOneUser) {
                platform::LogWarning("chat", "a history entry that is not a line of this chat was dropped");
                continue;
            }
            run->Invoke();
        }
    } catch (const std::exception& e) {
        platform::LogWarning("chat", std::string("the chat history package ends in a malformed call: ") + e.what());
    }
}

std::vector<std::uint8_t> NetworkChat::SendToNewClientLast_byte() {
    // Only the lobby keeps a history; a room's chat starts empty.
    auto* lobby = dynamic_cast<LobbyService*>(network);
    // `dynamic_cast` of a null `network` gives null, so the cast above may come before this test.
    return network != nullptr && network->ServerRole() && lobby != nullptr ? lobby->ChatHistory(*this)
                                                                           : std::vector<std::uint8_t>{};
}

std::string NetworkChat::LogAccessCode() { return MyPlayerPrefs::GetString(kLogCodeKey, kDefaultLogCode); }

// "-mem" and "-id" match as prefixes, so trailing text is ignored, while the two log commands must
// match the whole line. For a player who is not a moderator the first two are not commands: the
// function answers false and `Send` passes the line on to the server.
bool NetworkChat::LocalCommand(const std::string& line, bool moderator, std::vector<std::string>& shown) {
    if (moderator && StartsWith(line, "-mem")) {
        shown.push_back("systemMemorySize " + std::to_string(SystemMemoryMegabytes()));
        shown.push_back("graphics 0");
        return true;
    }
    if (moderator && StartsWith(line, "-id")) {
        using MyFramework::MyBitConverter;
        using MyFramework::UserID;
        const auto local = UserID::GetUserIDLocal();
        const auto current = UserID::GetUserId();
        shown.push_back("local id " + MyBitConverter::BytesToString(local));
        shown.push_back("id " + MyBitConverter::BytesToString(current));
        shown.push_back("sum " + std::to_string(UserID::GetUserIDSum()));
        shown.push_back("sumlocal " + std::to_string(MyBitConverter::GetBytesSumInt(local)));
        shown.push_back("sumid " + std::to_string(MyBitConverter::GetBytesSumInt(current)));
        return true;
    }
    const std::string code = LogAccessCode();
    // An empty code disables this command; without that test the line "-log " would match it.
    if (!code.empty() && line == "-log " + code) {
        ToggleLog(MyDebug::LogViewType::Full, shown);
        return true;
    }
    if (line == "-log mini") {
        ToggleLog(MyDebug::LogViewType::Mini, shown);
        return true;
    }
    return false;
}

bool NetworkChat::Send(const std::string& nickName, const std::string& chatMessage, const std::vector<std::uint8_t>& userSendId,
                       const std::array<float, 3>& color) {
    std::vector<std::string> shown;
    // The commands are tested on the raw text, before `CorrectText`. Their output goes through
    // `Show` with no nickname or id, so it appears as system lines on this client only.
    if (LocalCommand(chatMessage, LobbyManager::moderatorOnLocal, shown)) {
        for (const auto& text : shown) Show({"", text, kDefaultColour, {}});
        return false;
    }
    // The party tool converts the player's own folder first; the line then goes on to the server.
    if (StartsWith(chatMessage, "-convertParty")) {
        for (const auto& text : ConvertPartyHere(chatMessage, LobbyManager::parties.get())) Show({"", text, kDefaultColour, {}});
    }
    return SendFunction(kSendWithNickname, SendFunctionType::Send,
                        {Creature::CorrectText(nickName), Creature::CorrectText(chatMessage), userSendId,
                         std::vector<float>{color[0], color[1], color[2]}}) != nullptr;
}

bool NetworkChat::Send(const std::string& chatMessage, SendToChatType sendType) {
    return SendFunction(kSendByUserId, SendFunctionType::Send,
                        {Creature::CorrectText(chatMessage), static_cast<std::uint8_t>(sendType)}) != nullptr;
}

void NetworkChat::Show(const Line& line) {
    lines.push_back(line);
    if (lines.size() > kMaxLines) lines.erase(lines.begin());
    // The callback gets the caller's line, not the stored copy, and runs after trimming, so
    // `lines` is already up to date when the screen reads it.
    if (onLine) onLine(line);
}

// A match line goes to the room server, which decides who sees it.
void NetworkChat::SendByUserId(const std::string& chatMessage, std::uint8_t sendType) {
    if (network != nullptr && network->ServerRole() && onMatchLine) onMatchLine(*this, chatMessage, sendType);
}

// The creature's team counts only if both the creature and its specifications can be reached;
// otherwise the fallback field is used.
std::int16_t NetworkChat::OwnTeam() {
    if (const NewMonstrControl* own = NewMonstrControl::localObj.TryGet()) {
        if (const Specifications* s = own->spec.TryGet()) return s->team;
    }
    return ownTeam;
}

// A line is hidden only if all four conditions hold. With `own` 1, a ToTeam line from team 2 is
// hidden, but the same line sent ToAll is shown. A sender or viewer of team -1 is never filtered.
// A ToTeam line from team -2 is hidden from team 1 and shown to a viewer of team -1.
bool NetworkChat::TeamLineShown(std::int16_t senderTeam, std::uint8_t sendType, std::int16_t own) {
    return !(senderTeam != own && sendType != static_cast<std::uint8_t>(SendToChatType::ToAll) && senderTeam != -1 && own != -1);
}

// On a server the id in the call is not passed on: the lobby gets this chat object, which
// identifies the connection the line came through. On a client the id is kept with the line, where
// it can serve as the sender's key.
void NetworkChat::SendWithNickname(const std::string& nickName, const std::string& chatMessage,
                                   const std::vector<std::uint8_t>& userSendIdBytes0, const std::vector<float>& colors) {
    if (network != nullptr && network->ServerRole()) {
        // A lobby line reaches the lobby of this chat's own session; a room takes none.
        if (auto* lobby = dynamic_cast<LobbyService*>(network)) lobby->ChatLine(*this, nickName, chatMessage, colors);
        return;
    }
    Show({nickName, chatMessage, Colour(colors), userSendIdBytes0});
}

void NetworkChat::SendToChatToClient(const std::string& nickName, const std::string& chatMessage, std::uint8_t sendType,
                                     std::uint8_t needLoad, const std::vector<float>& colorTeam, std::int16_t senderTeam,
                                     const std::vector<std::uint8_t>& userSendId0, const std::vector<float>& colorPlayer) {
    const std::string text = needLoad == 1 ? MyFramework::LocalizedText(chatMessage) : chatMessage;
    if (!TeamLineShown(senderTeam, sendType, OwnTeam())) return;
    std::string nick = nickName;
    // Tested before the send type, so a line from team -2 gets the spectators' suffix even when
    // sent as ToTeam, and never both suffixes.
    if (senderTeam == -2) {
        nick += " (" + MyFramework::LocalizedText("Зрителям") + ")";
    } else if (sendType == static_cast<std::uint8_t>(SendToChatType::ToTeam)) {
        nick += " (" + MyFramework::LocalizedText("Команде") + ")";
    }
    std::array<float, 4> colour = kDefaultColour;
    if (!colorTeam.empty() || !colorPlayer.empty()) {
        colour = Colour(colorPlayer);
        // A player colour that is white or incomplete counts as not chosen and gives way to the
        // team's. Player {1, 1, 1} with team {1, 0, 0} shows red, while player {0.2, 0.8, 0.2}
        // stays green. If the team colour is missing too, `Colour` falls back to white.
        const bool white = colorPlayer.size() >= 3 && colorPlayer[0] > 0.99f && colorPlayer[1] > 0.99f && colorPlayer[2] > 0.99f;
        if (white || colorPlayer.size() < 3) colour = Colour(colorTeam);
    }
    Show({nick, text, colour, userSendId0});
}

// Falls back in two stages so that a line is still shown. If formatting reports an invalid
// argument, the unformatted pattern is used; if loading fails, or formatting throws another
// standard exception, the key itself is shown and a warning logged.
void NetworkChat::SendToChatAdv(const std::string& chatMessage, const std::vector<std::string>& dopChatMessage,
                                const std::vector<float>& color) {
    std::string text;
    try {
        const std::string pattern = MyFramework::StringLoader::Load(chatMessage, MyFramework::StringLoader::simpleFile(), 0);
        try {
            text = MyFramework::StringLoader::Format(pattern, dopChatMessage);
        } catch (const std::invalid_argument&) {
            // Fewer arguments than the text names: the text is shown as it stands.
            text = pattern;
        }
    } catch (const std::exception& e) {
        platform::LogWarning("chat", std::string("a system line's text could not be read: ") + e.what());
        text = chatMessage;
    }
    Show({"", text, Colour(color), {}});
}

void NetworkChat::OnlyOneUser(const std::string& text, const std::vector<std::uint8_t>& userSendIdBytes0) {
    // The empty test comes first because an unset local id would otherwise equal an empty target
    // and the line would be shown.
    if (userSendIdBytes0.empty() || userSendIdBytes0 != LobbyManager::localUserId) return;
    Show({"", text, kDefaultColour, {}});
}

}  // namespace vantrel::multiplayer
