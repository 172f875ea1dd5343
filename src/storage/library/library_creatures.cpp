/*
 * Keeps an in-memory list of the stored creatures in step with SavesManager and derives from it
 * what a library screen shows. LoadLibrary fills the list and must run before anything that
 * searches it; entries are then found by planet number. Adding, renaming and removing write to
 * SavesManager first, then tell the screens through optional hooks. Entries share their creature
 * containers with those hooks, while the pointers in rows refer to the list itself, so rows must
 * be rebuilt after the list changes.
 */
#include "storage/library/library_creatures.h"

#include "creature/model/part_catalogue.h"
#include "platform/services/device_gallery.h"
#include "storage/library/picture_codec.h"
#include "storage/saves/creature_store.h"
#include "storage/saves/save_stamp.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrel {

namespace {

// The comparison must stay strict, as the standard sorts require; creatures with equal stamps then
// keep their list order under stable_sort.
bool NewerFirst(const CreatureLibraryCont* a, const CreatureLibraryCont* b) { return a->lastTime() > b->lastTime(); }

}  // namespace

LibraryCreatures::LibraryCreatures(LibraryHooks hooks) : hooks_(std::move(hooks)) {}

void LibraryCreatures::Toast(std::string_view key) const {
    if (hooks_.toast) hooks_.toast(key);
}

// Reloading builds new containers. A screen still holding an old one keeps a valid object, but it
// is no longer the one in the list.
void LibraryCreatures::LoadLibrary() {
    allCreatures_.clear();
    for (Creature& creature : SavesManager::GetAllCreature(SavesManager::SaveFile())) {
        allCreatures_.push_back({std::make_shared<CreatureContainer>(std::move(creature)), {}});
    }
}

// The result points into the list and is null when no entry has this planet; don't keep it across
// an add, a remove or a reload.
CreatureLibraryCont* LibraryCreatures::EntryOf(std::int32_t planet) {
    const auto found = std::find_if(allCreatures_.begin(), allCreatures_.end(),
                                    [planet](const CreatureLibraryCont& entry) { return entry.planet() == planet; });
    return found == allCreatures_.end() ? nullptr : &*found;
}

bool LibraryCreatures::IsCanPlay(CreatureContainer& container) { return container.creature.CanFullPlay(false); }

std::int32_t LibraryCreatures::GetTotalDNK(std::int32_t dnk, const std::vector<ChastParameters>& parts) {
    return ChastiTela::Current().GetTotalDNK(dnk, parts);
}

// Moves the free amount by the difference between the two worths, then clamps it. With 50 free,
// own 300 and best 420 the result is 170; with own 420 and best 300 the sum is -70, so it becomes
// 0.
std::int32_t LibraryCreatures::SyncedFreeDnk(std::int32_t freeDnk, std::int32_t own, std::int32_t best) {
    // The worths are at most 2147483646, so the sums fit 64 bits with room to spare.
    const std::int64_t synced = std::int64_t{freeDnk} + std::int64_t{best} - std::int64_t{own};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(synced, 0, 2147483646));
}

// Not a silent query: it also shows the toast when the limit is reached. A count equal to the
// limit is already full.
bool LibraryCreatures::LibraryFull() const {
    const bool full = SavesManager::GetCountAllLibraryCreature(SavesManager::SaveFile()) >= SavesManager::maxCountCreature;
    if (full) Toast(kFullKey);
    return full;
}

// Does not check the limit itself; callers ask LibraryFull first. The stamp and the new planet are
// set before saving, so a copied creature gets its own place and does not overwrite its source.
std::shared_ptr<CreatureContainer> LibraryCreatures::AddNewCreature(Creature creature) {
    auto container = std::make_shared<CreatureContainer>(std::move(creature));
    Creature& stored = container->creature;
    stored.statistic.lastTime = SaveStampNow();
    stored.planet = SavesManager::GetPlanetToNewCreature();
    SavesManager::SaveCreatue(stored, stored.planet);
    // Runs before the entry joins the list, so a hook that asks for Rows here does not see the new
    // creature yet.
    if (hooks_.added) hooks_.added(container);
    allCreatures_.push_back({container, {}});
    SavesManager::ForceSave();
    Toast(kAddedKey);
    return container;
}

std::shared_ptr<CreatureContainer> LibraryCreatures::CopyCreature(const CreatureContainer& container) {
    if (LibraryFull()) return nullptr;
    return AddNewCreature(container.creature);
}

std::string LibraryCreatures::RenameCreature(std::string_view name, CreatureContainer& container) {
    Creature& creature = container.creature;
    creature.SetName(name);
    SavesManager::SaveCreatue(creature, creature.planet);
    // Another screen may hold its own copy of this creature: its entry follows the new name.
    if (CreatureLibraryCont* entry = EntryOf(creature.planet)) {
        // Compares addresses: when the caller passed the list's own container, the name is already
        // set.
        if (entry->creatureContainer.get() != &container) entry->creatureContainer->creature.set_name(creature.name());
        if (hooks_.renamed) hooks_.renamed(entry->creatureContainer, creature.name());
    }
    return creature.name();
}

// Tells whether a playable creature would remain after the deletion. If planet 4 is the only
// playable one, deleting 4 gives false and deleting 7 gives true. With none playable the answer is
// false for any creature.
bool LibraryCreatures::HasOpenPlanet(const Creature& toDelete) const {
    int playable = 0;
    for (const CreatureLibraryCont& entry : allCreatures_) {
        if (!IsCanPlay(*entry.creatureContainer)) continue;
        ++playable;
        if (playable > 1 || entry.planet() != toDelete.planet) return true;
    }
    return false;
}

bool LibraryCreatures::CanDelete(const Creature& toDelete) const {
    if (HasOpenPlanet(toDelete)) return true;
    Toast(kCannotDeleteKey);
    return false;
}

// Does not ask CanDelete; the caller does that first. The planet is copied at the start because
// the container passed in may belong to the entry erased below.
void LibraryCreatures::Remove(const CreatureContainer& container) {
    const std::int32_t planet = container.creature.planet;
    SavesManager::DeleteCreature(planet);
    std::shared_ptr<CreatureContainer> removed;
    // This shared pointer keeps the container alive past the erase, so the hook still receives a
    // valid object.
    if (CreatureLibraryCont* entry = EntryOf(planet)) removed = entry->creatureContainer;
    std::erase_if(allCreatures_, [planet](const CreatureLibraryCont& entry) { return entry.planet() == planet; });
    if (hooks_.removed && removed) hooks_.removed(removed);
    if (planet != SavesManager::GetPlanet()) return;
    // Must come after the erase, or the deleted creature could be picked as the next current one.
    const std::int32_t next = GetOpenPlanet();
    SavesManager::SetPlanet0101(next);
    if (hooks_.currentChanged) hooks_.currentChanged(next);
}

// Picks the playable creature with the newest stamp. The start value -1 lets a stamp of 0 win, the
// first entry wins a tie, and planet 0 is returned when nothing is playable.
std::int32_t LibraryCreatures::GetOpenPlanet() const {
    std::int32_t bestTime = -1;
    std::int32_t planet = 0;
    for (const CreatureLibraryCont& entry : allCreatures_) {
        if (!IsCanPlay(*entry.creatureContainer) || entry.lastTime() <= bestTime) continue;
        bestTime = entry.lastTime();
        planet = entry.planet();
    }
    return planet;
}

// A null entry marks the divide between planets and library. Planets stamped 5 and 9 with a
// library creature stamped 7 give 9, 5, null, 7. In multiplayer all entries form one group without
// a divide.
std::vector<LibraryRow> LibraryCreatures::Rows() const {
    const bool multiplayer = SavesManager::IsMultiplayer();
    std::vector<const CreatureLibraryCont*> planets, library;
    for (const CreatureLibraryCont& entry : allCreatures_) {
        (!multiplayer && SavesManager::IsLibrary(entry.planet()) ? library : planets).push_back(&entry);
    }
    std::stable_sort(planets.begin(), planets.end(), NewerFirst);
    std::stable_sort(library.begin(), library.end(), NewerFirst);
    std::vector<LibraryRow> rows;
    rows.reserve(allCreatures_.size() + 1);
    for (const CreatureLibraryCont* entry : planets) rows.push_back({entry});
    if (!multiplayer && !planets.empty()) rows.push_back({nullptr});
    for (const CreatureLibraryCont* entry : library) rows.push_back({entry});
    return rows;
}

// Can change the saves: describing an unplayable creature may add a starter creature to the
// library. A playable one returns early with the error and best fields untouched.
LibraryDetail LibraryCreatures::Describe(CreatureContainer& container) {
    const bool multiplayer = SavesManager::IsMultiplayer();
    LibraryDetail detail;
    detail.planetBadge = !multiplayer && !SavesManager::IsLibrary(container.creature.planet);
    detail.playable = IsCanPlay(container);
    detail.playEnabled = detail.playable;
    if (detail.playable) return detail;
    std::optional<Creature> best = SavesManager::GetMaxTotalDnkCreature();
    // A starter creature stands in as the best one when there is none, but never past the limit.
    if (!best && !LibraryFull()) {
        best = AddNewCreature(Creature::GetSimpleCreature(0, multiplayer))->creature;
    }
    // Stays empty when there is no best creature and the full library prevented a starter.
    const std::optional<std::int32_t> bestTotal = best ? std::optional<std::int32_t>(best->statistic.totalDnk) : std::nullopt;
    detail.errorValue = SavesManager::GetNeedTotalDnk(bestTotal, container.creature.statistic.totalDnk);
    detail.errorKey = multiplayer ? kCannotFullyPlayKey : kCannotPlayKey;
    // Multiplayer still allows play here, though playable stays false and the message is set.
    detail.playEnabled = multiplayer;
    if (best) {
        detail.bestPlanet = best->planet;
        detail.bestName = best->name();
        detail.bestPlanetBadge = !multiplayer && !SavesManager::IsLibrary(best->planet);
    }
    return detail;
}

// Rounds the side down to a multiple of 80, then clamps it. For 1000 bytes: 40000 / 6 gives 6666,
// times 64 is 426624, the root rounds to 653, and the width before clamping is 640.
int LibraryCreatures::GetImageWidth(std::span<const std::uint8_t> bytes) {
    const long long v = static_cast<long long>(40 * bytes.size() / 6) * 64;
    const float root = std::sqrt(static_cast<float>(v));
    const auto r = static_cast<long long>(std::nearbyint(root));  // ties to even in the default rounding mode
    const long long width = 80 * (r / 80);
    return static_cast<int>(std::clamp<long long>(width, LibraryPictureFormat::widthNewMin, LibraryPictureFormat::widthNewMax));
}

// Judges by dimensions alone, without decoding the picture. A height of 0 is accepted before the
// square test; unreadable properties mean false.
bool LibraryCreatures::IsCreature(const std::filesystem::path& fileName) {
    const auto properties = platform::DeviceGallery::ImageProperties(fileName);
    if (!properties) return false;
    if (properties->height == 0) return true;
    if (properties->width != properties->height) return false;
    const int side = properties->width;
    return side == LibraryPictureFormat::widthOld0 ||
           (side >= LibraryPictureFormat::widthNewMin && side <= LibraryPictureFormat::widthNewMax);
}

void LibraryCreatures::StartGame(std::int32_t planet) { SavesManager::SetPlanet0101(planet); }

// Null never equals anything, not even another null, while two empty arrays are equal.
bool LibraryCreatures::EqaulArray(const std::vector<std::uint8_t>* b1, const std::vector<std::uint8_t>* b2) {
    if (b1 == nullptr || b2 == nullptr || b1->size() != b2->size()) return false;
    return *b1 == *b2;
}

}  // namespace vantrel
