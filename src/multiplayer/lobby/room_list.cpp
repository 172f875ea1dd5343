/*
 * Decides which rooms a lobby client sees, in what order and with what texts, and which ones it
 * may join without choosing. The selection functions return pointers into the caller's span, so
 * that span must stay alive and unchanged while the result is used. SortButtons may put a null
 * among them, which ButtonTexts turns into a button for a room that does not exist yet. The filter
 * numbers (0 all, 1 solo, 2 team) mean the same throughout.
 */
#include "multiplayer/lobby/room_list.h"

#include <algorithm>

namespace vantrel::multiplayer {
namespace {

using RoomType = NetworkConstants::RoomData::RoomType;

// These are lookup keys handed to the caller's text function, so altering a character asks for a
// different entry.
constexpr const char* kTeamKey = "Командный бой";
constexpr const char* kSoloKey = "Все против всех";
constexpr const char* kLevelKey = "Уровень";
constexpr const char* kMutationsKey = "Удивительные мутации";

// Open looks at the state alone; a full room is still open, and HasPlace is the separate test for
// that.
bool Open(const Room& room) { return !room.IsReadyToDestroy(); }
bool HasPlace(const Room& room) { return room.count < room.roomData.maxPlayers; }

std::string ModeText(bool team, const TextOf& text) { return text(team ? kTeamKey : kSoloKey); }

}  // namespace

// Bands are five levels wide except at the ends: 3 gives 1-4, 7 gives 5-9, 49 gives 45-49, and 50
// or above gives 50-50. Level 0 is treated as 1.
LevelBand BandOf(std::uint8_t level) {
    const int l = std::min<int>(level == 0 ? 1 : level, 50);
    const int a = l / 5 * 5;
    return {static_cast<std::uint8_t>(a == 0 ? 1 : a), static_cast<std::uint8_t>(a > 46 ? 50 : a + 4)};
}

bool MapEnterToFilter(const NetworkConstants::RoomData& roomData, std::int16_t mapFilter) {
    switch (mapFilter) {
        case 0: return true;
        case 1: return !roomData.isTeamPlay;
        case 2: return roomData.isTeamPlay;
        // An unknown filter matches no room, so lists built with it contain named rooms and the
        // null entry at most.
        default: return false;
    }
}

std::int16_t RequestFilter(bool viewTeam, std::int16_t mapFilter) {
    // The team view matters only while no filter is chosen; an explicit 1 stays 1.
    return viewTeam && mapFilter == 0 ? std::int16_t{2} : mapFilter;
}

// Each pass appends one group in the order of the input, and the conditions exclude one another,
// so a room appears at most once. For level 12, a Simple 10-14, a Cheat 11-25, an AllLevel 1-50
// and a Simple 20-24 room come out in that order; without the first, a null takes its place.
std::vector<const Room*> SortButtons(std::span<const Room> rooms, std::uint8_t level, std::int16_t mapFilter) {
    std::vector<const Room*> out;
    auto pass = [&](auto&& fits) {
        std::size_t added = 0;
        for (const auto& room : rooms) {
            if (fits(room)) {
                out.push_back(&room);
                ++added;
            }
        }
        return added;
    };
    auto unnamedOpen = [&](const Room& r) {
        return r.roomData.roomName.empty() && Open(r) && MapEnterToFilter(r.roomData, mapFilter);
    };
    // Named rooms come first whatever their level, state or mode; the later passes skip them
    // through unnamedOpen.
    pass([](const Room& r) { return !r.roomData.roomName.empty(); });
    const std::size_t ownBand = pass([&](const Room& r) {
        return unnamedOpen(r) && r.CanPlayForLevel(level) && !r.IsAllLevel() && r.roomData.roomType == RoomType::Simple;
    });
    // The null stands for a room of the player's own band. A full room there still counts, so it
    // suppresses the null.
    if (ownBand == 0) out.push_back(nullptr);
    pass([&](const Room& r) {
        return unnamedOpen(r) && r.CanPlayForLevel(level) && !r.IsAllLevel() && r.roomData.roomType != RoomType::Simple;
    });
    // IsAllLevel goes by the level range and not by the type, so a Cheat room of 1-255 lands here
    // and not in the pass before.
    pass([&](const Room& r) { return unnamedOpen(r) && r.CanPlayForLevel(level) && r.IsAllLevel(); });
    pass([&](const Room& r) { return unnamedOpen(r) && !r.CanPlayForLevel(level); });
    return out;
}

// The name is not tested, so a named Simple room qualifies as well.
bool TakesPendingRequest(const Room& room, std::uint8_t level, std::int16_t mapFilter) {
    return room.roomData.roomType == RoomType::Simple && HasPlace(room) && room.CanPlayForLevel(level) && Open(room) &&
           MapEnterToFilter(room.roomData, mapFilter);
}

std::vector<const Room*> QuickJoinCandidates(std::span<const Room> rooms, std::uint8_t level, std::int16_t mapFilter) {
    std::vector<const Room*> out;
    for (const auto& room : rooms) {
        if (TakesPendingRequest(room, level, mapFilter)) out.push_back(&room);
    }
    return out;
}

// Selected by room type, unlike the all-level group in SortButtons: a Cheat room of 1-255 is not a
// candidate. No level is asked for.
std::vector<const Room*> AllLevelCandidates(std::span<const Room> rooms, std::int16_t mapFilter) {
    std::vector<const Room*> out;
    for (const auto& room : rooms) {
        if (room.roomData.roomType == RoomType::AllLevel && HasPlace(room) && Open(room) &&
            MapEnterToFilter(room.roomData, mapFilter))
            out.push_back(&room);
    }
    return out;
}

namespace {

/// The name, party icon, level band and id of a room's button or header. A mutation room's band
/// stops at level 50; a party room shows none. Only the button's ordinary band carries the
/// "level" caption, as the header has it beside the band already.
RoomButtonTexts RoomTexts(const NetworkConstants::RoomData& data, bool levelCaption, const TextOf& text) {
    RoomButtonTexts out;
    const std::string mode = ModeText(data.isTeamPlay, text);
    if (data.roomType == RoomType::Cheat) {
        out.name = !data.roomName.empty() ? data.roomName : mode + "\n" + text(kMutationsKey);
        out.iconShown = data.partyRoom;
        out.iconText = data.partyRoom ? "Party" : "MAX";
        out.level = data.partyRoom ? std::string()
                                   : text(kLevelKey) + "\n" + std::to_string(data.minLevel) + "-" +
                                         std::to_string(std::min<int>(data.maxLevel, 50));
    } else {
        out.name = !data.roomName.empty() ? data.roomName : mode;
        out.iconShown = data.partyRoom;
        out.iconText = data.partyRoom ? "Party" : "";
        // Outside Cheat rooms the band is shown uncut, and also for a party room.
        out.level = (levelCaption ? text(kLevelKey) + "\n" : std::string()) + std::to_string(data.minLevel) + "-" +
                    std::to_string(data.maxLevel);
    }
    out.id = std::to_string(data.id);
    return out;
}

}  // namespace

RoomButtonTexts ButtonTexts(const Room* room, std::uint8_t level, std::int16_t mapFilter, bool viewTeam, const TextOf& text) {
    if (room == nullptr) {
        RoomButtonTexts out;
        // The same rule as RequestFilter, so the button names the mode that a request with these
        // settings would ask for.
        const bool team = mapFilter == 2 || (mapFilter == 0 && viewTeam);
        out.name = ModeText(team, text);
        const LevelBand band = BandOf(level);
        out.level = text(kLevelKey) + "\n" + std::to_string(band.lo) + "-" + std::to_string(band.hi);
        out.count = "0/15";
        return out;
    }
    RoomButtonTexts out = RoomTexts(room->roomData, true, text);
    out.count = std::to_string(room->count) + "/" + std::to_string(room->roomData.maxPlayers);
    // A room that is full or outside the player's level is still listed, but its button cannot be
    // used.
    out.interactable = HasPlace(*room) && room->CanPlayForLevel(level);
    return out;
}

// Leaves out the level caption, and count and interactable are not set from the room.
RoomButtonTexts HeaderTexts(const NetworkConstants::RoomData& data, const TextOf& text) { return RoomTexts(data, false, text); }

bool IsBlackAndWhite(const NetworkConstants::RoomData& room) {
    // The search is case-sensitive and matches anywhere in the name; the party flag is needed too,
    // so an ordinary room with such a name does not match.
    return room.partyRoom && room.roomName.find("Black") != std::string::npos;
}

LobbyCounts CountsOf(std::span<const Room> rooms) {
    LobbyCounts counts;
    for (const Room& room : rooms) {
        // Finished rooms add nothing. With 5 players in a started room, 3 in a waiting one and 4
        // in an ended one, the totals are 2 rooms, 8 players and 5 active; active is part of
        // players, not an addition to it.
        if (room.IsReadyToDestroy()) continue;
        ++counts.rooms;
        counts.players += room.count;
        if (room.state == Room::RoomState::GameStart) counts.active += room.count;
    }
    return counts;
}

}  // namespace vantrel::multiplayer
