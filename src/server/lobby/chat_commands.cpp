/*
 * Turns a lobby chat line that starts with a command word into a change on the server's records or
 * in the room pool, and returns the system line its sender should see. `Run` splits the line into
 * word and value and passes it on: the colour words need premium, the operator words the operator
 * flag, and both rights are read from the store for every command. A failed store write gets the
 * same answer as a word that is not taken. An object keeps nothing between lines but its two
 * pointers, either of which may be null.
 */
#include "server/lobby/chat_commands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "framework/text/byte_converter.h"
#include "multiplayer/chat/system_lines.h"
#include "multiplayer/lobby/room_list.h"
#include "platform/log/log_sink.h"
#include "server/rooms/room_pool.h"
#include "server/store/clock_and_hex.h"
#include "server/store/premium.h"

namespace vantrel::server {
namespace {

constexpr const char* kModule = "lobby";
constexpr std::int64_t kHour = 3600;

// Takes the whole text or nothing: "250" gives 250, while "", "12x", "+5", "0" and a number too
// large for 32 bits all give no value.
std::optional<std::int32_t> Amount(const std::string& value, std::int32_t most) {
    std::int32_t amount = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    if (error != std::errc{} || end != value.data() + value.size() || amount < 1 || amount > most) return std::nullopt;
    return amount;
}

CommandReply Line(const char* key, std::vector<std::string> arguments = {}) { return {key, std::move(arguments), false}; }

}  // namespace

// The first word must match in full and in case: "-color #D01414" is a command, "-colors" and
// "-Color" are ordinary chat. A line without a space is taken as one word, because `substr`
// accepts `npos` as a length.
bool ChatCommands::IsCommand(std::string_view line) {
    static constexpr std::string_view kCommands[] = {"-code",   "-color",       "-dna",         "-prem",   "-party",
                                                     "-cheat",  "-total",       "-moderator",   "-enable", "-disable",
                                                     "-reward", "-getPNGParty", "-convertParty"};
    const std::string_view word = line.substr(0, line.find(' '));
    return std::ranges::find(kCommands, word) != std::end(kCommands);
}

CommandReply ChatCommands::Run(std::span<const std::uint8_t> sender, const std::string& line, std::int64_t now) {
    const auto space = line.find(' ');
    const std::string word = line.substr(0, space);
    // Without this test a bare "-prem" would become its own value, since `npos + 1` wraps to 0.
    std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    while (!value.empty() && value.front() == ' ') value.erase(value.begin());
    if (store_ == nullptr || sender.empty()) return Line(multiplayer::kChatNoCommand);
    if (word == "-enable" || word == "-disable" || word == "-color") return Colour(sender, word, value, now);
    if (word == "-dna" || word == "-total" || word == "-prem" || word == "-moderator" || word == "-party" || word == "-cheat")
        return Operator(sender, word, value, now);
    platform::LogInfo(kModule, "chat command " + word + " from user " + Hex(sender) + " not taken");
    return Line(multiplayer::kChatNoCommand);
}

CommandReply ChatCommands::Colour(std::span<const std::uint8_t> sender, const std::string& word, const std::string& value,
                                  std::int64_t now) {
    if (!::server::IsPremium(*store_, sender, now)) {
        platform::LogInfo(kModule, "refused " + word + " from user " + Hex(sender) + ": not premium");
        return Line(multiplayer::kChatPremiumOnly);
    }
    auto premium = store_->GetPremium(sender);
    if (!premium) return Line(multiplayer::kChatNoCommand);
    CommandReply reply;
    if (word == "-color") {
        const auto colour = ::server::ParseHtmlColour(value);
        if (!colour) return Line(multiplayer::kChatColourBad);
        // "39cee3" and "#39cee3" are both stored as "#39CEE3".
        const std::string digits = value.front() == '#' ? value.substr(1) : value;
        premium->color = "#";
        // `toupper` is undefined for most negative values, hence the cast to unsigned.
        for (char c : digits) premium->color += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        premium->colorOn = true;
        reply = Line(multiplayer::kChatColourSet, {premium->color});
    } else {
        premium->colorOn = word == "-enable";
        reply = Line(premium->colorOn ? multiplayer::kChatColourOn : multiplayer::kChatColourOff);
    }
    // The reply was prepared before the write, so it is returned only if the record was really
    // kept.
    if (!store_->SetPremium(sender, *premium)) return Line(multiplayer::kChatNoCommand);
    return reply;
}

CommandReply ChatCommands::Operator(std::span<const std::uint8_t> sender, const std::string& word, const std::string& value,
                                    std::int64_t now) {
    const auto player = store_->GetPlayer(sender);
    if (!player || !player->Has(::server::kOperator)) {
        platform::LogWarning(kModule, "refused " + word + " from user " + Hex(sender) + ": no operator on record");
        return Line(multiplayer::kChatNoCommand);
    }
    auto badValue = [&word] { return Line(multiplayer::kOperatorBadValue, {word}); };
    if (word == "-dna" || word == "-total") {
        const auto amount = Amount(value, kMaxGrant);
        if (!amount) return badValue();
        // A raise of the best total carries an id of its own, the moment it was made.
        const auto raiseId = static_cast<std::int32_t>(now % INT32_MAX);
        // The grant only waits in the store at first; `LobbySession::PlayerData` has it booked
        // into the ledger when the player's data next arrives.
        if (!store_->AddGrant(sender, word == "-dna" ? 0 : 1, *amount, word == "-dna" ? 0 : raiseId, now))
            return Line(multiplayer::kChatNoCommand);
        platform::LogInfo(kModule, "operator " + Hex(sender) + " granted itself " + word + " " + value);
        return Line(word == "-dna" ? multiplayer::kOperatorDna : multiplayer::kOperatorTotal, {value});
    }
    if (word == "-prem") {
        const auto hours = Amount(value, kMaxPremiumHours);
        if (!hours) return badValue();
        auto premium = store_->GetPremium(sender);
        if (!premium) return Line(multiplayer::kChatNoCommand);
        // New hours are added to time still running, or start now if it has lapsed: "-prem 2" with
        // one hour left ends three hours from now, with none left two hours from now.
        premium->until = std::max(premium->until, now) + std::int64_t{*hours} * kHour;
        if (!store_->SetPremium(sender, *premium)) return Line(multiplayer::kChatNoCommand);
        platform::LogInfo(kModule, "operator " + Hex(sender) + " gave itself " + value + " hours of premium");
        // With the flag set, the session sends the premium notice in place of a system line, so
        // the key is not read.
        return {"", {}, true};
    }
    if (word == "-moderator") {
        if (value.empty()) return badValue();
        const auto target = MyFramework::MyBitConverter::StringToBytes(value);
        const auto record = store_->GetPlayer(target);
        if (!record) return Line(multiplayer::kOperatorNoPlayer, {value});
        if (!store_->SetFlags(target, record->flags | ::server::kModerator)) return Line(multiplayer::kChatNoCommand);
        platform::LogInfo(kModule, "operator " + Hex(sender) + " made " + Hex(target) + " a moderator");
        return Line(multiplayer::kOperatorModerator, {value});
    }
    if (pool_ == nullptr) return Line(multiplayer::kChatNoCommand);
    if (word == "-party") {
        if (value.empty() || value.size() > 64) return badValue();
        // Only a name and a request are left in the pool; no room is opened within this call.
        pool_->partyName = value;
        pool_->needCreatePartyRoom = true;
        platform::LogInfo(kModule, "operator " + Hex(sender) + " opened party rooms named " + value);
        return Line(multiplayer::kOperatorRoom, {value});
    }
    // Only "-cheat" is left at this point. The cap of 255 keeps the cast to `uint8_t` below from
    // changing the number.
    const auto level = Amount(value, 255);
    if (!level) return badValue();
    const multiplayer::LevelBand band = multiplayer::BandOf(static_cast<std::uint8_t>(*level));
    using RoomData = multiplayer::NetworkConstants::RoomData;
    if (!pool_->NewRoom(RoomData(band.lo, band.hi, RoomData::RoomType::Cheat, false, false)))
        return Line(multiplayer::kChatNoCommand);
    platform::LogInfo(kModule, "operator " + Hex(sender) + " opened a room of mutations for level " + value);
    return Line(multiplayer::kOperatorRoom, {std::to_string(band.lo) + "-" + std::to_string(band.hi)});
}

// 24 hours read "24 hours more.", 25 hours already "1 days more."; halves go to the even day, so
// 36 hours (1.5) and 60 hours (2.5) both give 2 days.
std::string PremiumNotice(std::int32_t premiumHours) {
    std::string text = "Premium account is active for ";
    if (premiumHours < 25) {
        text += std::to_string(premiumHours) + " hours more.";
    } else {
        // lrint rounds to the nearest integer, halves to even.
        text += std::to_string(std::lrint(static_cast<double>(premiumHours) / 24.0)) + " days more.";
    }
    text += "\nYou can manage your color nickname by sending commands to the lobby chat:";
    text += "\n\"-enable\", \"-disable\" - turn color on or off";
    text += "\n\"-color HTML color code\" - change color. For example \"-color #D01414\" or \"-color 39CEE3\"";
    return text;
}

}  // namespace vantrel::server
