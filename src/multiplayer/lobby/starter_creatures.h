#pragma once
/// The two starter creatures the creature choice hands out for a new creature, drawn at random:
/// a body with its first parts, the two differing in one byte of a part and in their names.
/// Records in the version-1 byte form, read with the scene's part catalogue. Main thread.

#include <cstdint>
#include <span>

#include "creature/model/creature_record.h"

namespace vantrel::multiplayer {

/// The record bytes of starter `index` (0 or 1).
std::span<const std::uint8_t> StarterRecord(int index);
/// A new creature from a starter record: 20 unspent DNA in the multiplayer slot, 10 elsewhere, a
/// fresh generated name, every part's mirror switched off for the moment. Throws the record
/// reader's error when the catalogue lacks a part.
Creature NewStarterCreature(int index, bool multiplayerSlot);

}  // namespace vantrel::multiplayer
