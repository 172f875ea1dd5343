#pragma once
/// `LibraryCreatures` ("library of creatures"): every creature of the current save slot as the
/// library window lists it, and what the player does with one: play, rename, copy, delete. The
/// creatures live in the creature store (`SavesManager`); the library keeps no file of its own,
/// only one entry per stored creature. Entries hold their creature through a shared
/// `CreatureContainer`, so a rename made here is seen by every screen showing the same creature.
///
/// In the single-player slot planet creatures (planet id > 0) and library creatures (id < 0) are
/// kept apart; at most `SavesManager::maxCountCreature` library creatures fit a slot (in the
/// multiplayer slot every creature counts). What only a scene can do (toasts, the multiplayer
/// list, reloading the editor) goes through `LibraryHooks`. Main thread only.

#include "platform/picture/image.h"
#include "storage/saves/creature_container.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// One entry of the library: the creature and the icon picture rendered for it (empty until the
/// entry is shown).
struct CreatureLibraryCont {
    std::shared_ptr<CreatureContainer> creatureContainer;
    platform::Image texture;

    std::int32_t planet() const { return creatureContainer->creature.planet; }
    std::int32_t lastTime() const { return creatureContainer->creature.statistic.lastTime; }
};

/// What the scene around the library does on its behalf; each may be left empty.
struct LibraryHooks {
    /// A short notice by text key ("Библиотека заполнена", ...), shown for 1.5 s.
    std::function<void(std::string_view key)> toast;
    /// A creature joined the library (the multiplayer list adds its button).
    std::function<void(const std::shared_ptr<CreatureContainer>&)> added;
    /// A creature got a new name (the multiplayer list and the editor's info panel follow).
    std::function<void(const std::shared_ptr<CreatureContainer>&, const std::string& name)> renamed;
    /// A creature left the library.
    std::function<void(const std::shared_ptr<CreatureContainer>&)> removed;
    /// The current creature was removed and `planet` (0 when none) became current.
    std::function<void(std::int32_t planet)> currentChanged;
};

/// One row of the list as the window lays it out: an entry, or the gap between planet creatures
/// and library creatures.
struct LibraryRow {
    const CreatureLibraryCont* entry = nullptr;  ///< null for the gap
};

/// What the detail panel shows for a creature.
struct LibraryDetail {
    bool playable = false;
    bool playEnabled = false;
    /// Text key of the reason it may not play fully, empty when it may; `errorValue` is the
    /// number the text is formatted with.
    std::string errorKey;
    std::string errorValue;
    /// The best creature's planet and name, offered for play instead; none when absent.
    std::optional<std::int32_t> bestPlanet;
    std::string bestName;
    /// Whether the planet badges of the shown and of the best creature are on.
    bool planetBadge = false;
    bool bestPlanetBadge = false;
};

class LibraryCreatures {
public:
    static constexpr std::string_view kFullKey = "Библиотека заполнена";
    static constexpr std::string_view kCannotDeleteKey = "Невозможно удалить существо";
    static constexpr std::string_view kAddedKey = "Существо добавлено";
    static constexpr std::string_view kCannotPlayKey = "Невозможно играть за выбранное существо";
    static constexpr std::string_view kCannotFullyPlayKey = "Невозможно полноценно играть за выбранное существо";

    explicit LibraryCreatures(LibraryHooks hooks = {});

    /// Every creature of the current slot, one new entry each, in the store's order.
    void LoadLibrary();
    const std::vector<CreatureLibraryCont>& allCreatures() const { return allCreatures_; }
    CreatureLibraryCont* EntryOf(std::int32_t planet);

    /// Whether the creature may play fully: its total DNA lies within the margin of the slot's best.
    static bool IsCanPlay(CreatureContainer& container);
    /// Free DNA plus the worth of every part and its upgrades, kept within 0..2147483646.
    static std::int32_t GetTotalDNK(std::int32_t dnk, const std::vector<ChastParameters>& parts);

    /// The editor's free DNA after the multiplayer DNA sync: raised by what the creature's worth
    /// `own` lacks of the slot's best `best`, or lowered by its excess (not below 0).
    static std::int32_t SyncedFreeDnk(std::int32_t freeDnk, std::int32_t own, std::int32_t best);

    /// Whether the slot holds its limit of library creatures (then toasts so).
    bool LibraryFull() const;
    /// Stamps, stores and lists a new creature under a fresh planet id; returns its container.
    std::shared_ptr<CreatureContainer> AddNewCreature(Creature creature);
    /// A copy of a creature as a new library creature; none (and a toast) when the library is full.
    std::shared_ptr<CreatureContainer> CopyCreature(const CreatureContainer& container);
    /// Renames and stores; returns the stored name (a generated one for an empty name).
    std::string RenameCreature(std::string_view name, CreatureContainer& container);

    /// Whether deleting `toDelete` leaves another playable creature; else toasts and refuses.
    bool CanDelete(const Creature& toDelete) const;
    bool HasOpenPlanet(const Creature& toDelete) const;
    /// Deletes from the store and the list; a removed current creature hands over to the most
    /// recently saved playable one.
    void Remove(const CreatureContainer& container);
    /// The planet of the most recently saved playable creature, 0 when none.
    std::int32_t GetOpenPlanet() const;

    /// The list in display order: planet creatures newest first, a gap (single-player slot, when
    /// the list is not empty), then library creatures newest first. In the multiplayer slot all
    /// creatures form one group.
    std::vector<LibraryRow> Rows() const;
    /// The detail panel's content. A creature that may not play offers the best creature; when
    /// there is none a starter creature is made and added, but only while the library has room.
    LibraryDetail Describe(CreatureContainer& container);
    /// Makes `planet` current for play (the scene then loads the editor or sets the match creature).
    static void StartGame(std::int32_t planet);

    /// The side of the picture a record of that many bytes travels in: 880 to 1920, in steps of 80.
    static int GetImageWidth(std::span<const std::uint8_t> bytes);
    /// Whether a picture file has a creature picture's size: square, of side 800 or 880..1920, or
    /// of a size its file does not report.
    static bool IsCreature(const std::filesystem::path& fileName);

    /// False when either is empty or the lengths differ, else whether all bytes are equal.
    static bool EqaulArray(const std::vector<std::uint8_t>* b1, const std::vector<std::uint8_t>* b2);

private:
    void Toast(std::string_view key) const;

    LibraryHooks hooks_;
    std::vector<CreatureLibraryCont> allCreatures_;
};

}  // namespace vantrel
