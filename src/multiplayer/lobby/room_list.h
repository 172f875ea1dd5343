#pragma once
/// The room list as the player sees it: the level band of a creature, the map filter, the order
/// of the room buttons (party rooms first, then the rooms of the player's band, the new-room
/// button, other kinds, all-level rooms, rooms of other bands), what each button says, and which
/// rooms a quick join or a pending room request may take. Pure functions of the client's room
/// list; the texts come through `TextOf` (a key of the language table to its text). Main thread.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "multiplayer/lobby/room.h"

namespace vantrel::multiplayer {

/// The room being joined or played (the match reads its team play, kind and teams).
struct RoomNameData {
    static inline NetworkConstants::RoomData roomData;
};

/// A creature's level band, as the new-room button shows it and the lobby opens rooms for it:
/// 1-4, 5-9, ..., 45-49 and 50-50 (level 0 counts as 1, levels above 50 as 50).
struct LevelBand {
    std::uint8_t lo = 1;
    std::uint8_t hi = 4;
    bool operator==(const LevelBand&) const = default;
};
LevelBand BandOf(std::uint8_t level);

/// Map filter 0 passes every room, 1 rooms without team play, 2 team rooms; other values none.
bool MapEnterToFilter(const NetworkConstants::RoomData& roomData, std::int16_t mapFilter);

/// The filter a room request carries: team rooms when the lobby drew the team mode for the
/// new-room button and the player did not choose a filter, else the player's filter.
std::int16_t RequestFilter(bool viewTeam, std::int16_t mapFilter);

/// The buttons of the room list in order; a null entry is the new-room button.
std::vector<const Room*> SortButtons(std::span<const Room> rooms, std::uint8_t level, std::int16_t mapFilter);

/// Rooms a quick join of the player's band may take (ordinary rooms with a free place that admit
/// the level and pass the filter), and those of the all-level quick join.
std::vector<const Room*> QuickJoinCandidates(std::span<const Room> rooms, std::uint8_t level, std::int16_t mapFilter);
std::vector<const Room*> AllLevelCandidates(std::span<const Room> rooms, std::int16_t mapFilter);
/// Whether a pending room request takes this room at once (the rule of the quick join).
bool TakesPendingRequest(const Room& room, std::uint8_t level, std::int16_t mapFilter);

/// What a room button (or, with `header`, a room header panel) shows.
struct RoomButtonTexts {
    std::string name;
    std::string level;
    std::string count;
    std::string id;
    bool iconShown = false;
    std::string iconText;
    /// The button may be pressed.
    bool interactable = true;
};
using TextOf = std::function<std::string(const std::string& key)>;
/// A room's button; `room` null is the new-room button.
RoomButtonTexts ButtonTexts(const Room* room, std::uint8_t level, std::int16_t mapFilter, bool viewTeam, const TextOf& text);
/// A room header panel (the room being joined or played).
RoomButtonTexts HeaderTexts(const NetworkConstants::RoomData& room, const TextOf& text);
/// The lobby's counters, from the room list: players in the listed rooms, those of them in a
/// running match, and the rooms (ended rooms count for none).
struct LobbyCounts {
    int players = 0;
    int active = 0;
    int rooms = 0;
    bool operator==(const LobbyCounts&) const = default;
};
LobbyCounts CountsOf(std::span<const Room> rooms);

/// A party room whose name holds "Black" anywhere is drawn in black and white.
bool IsBlackAndWhite(const NetworkConstants::RoomData& room);

}  // namespace vantrel::multiplayer
