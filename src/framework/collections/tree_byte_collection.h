#pragma once
/// TreeByteCollection: the trie from byte keys to int32 with a compact byte form. The lobby keeps
/// a party's votes in one: the key is a voter's user id, the data the id of the creature chosen,
/// so a voter who votes again replaces the old choice.
///
/// Byte form: every node in breadth-first order from the root, 6 bytes each: int32 data
/// (little-endian), the key byte, the number of children (uint8). No count or terminator: it runs
/// to the end of the array. So a node can carry at most 255 children; a tree with more is refused
/// by `ToBytes`, never wrapped into a wrong count.
///
/// Reading also counts the votes per creature, and drops the root's children whose key is not
/// 'g' (the first byte of a signed-in player's id). A form that ends inside a record, or holds a
/// record no parent is left for, keeps the nodes read so far and reports the read incomplete, so
/// the caller knows not to write the damaged file back over. Not locked.

#include "framework/collections/tree_collection.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace MyFramework {

class TreeByteCollection : public TreeCollection<std::uint8_t, std::int32_t> {
public:
    /// The vote count of one creature of a party.
    struct CreatureData {
        std::int32_t creatureID = 0;
        std::int32_t votes = 0;
        bool operator==(const CreatureData&) const = default;
    };

    static constexpr int kRecordBytes = 6;
    static constexpr int kMaxChildren = 255;
    /// The first byte of the user ids of signed-in players.
    static constexpr std::uint8_t kSignedInKey = 0x67;

    TreeByteCollection() = default;
    /// Reads the tree from `offset` to the end of `bytes`, counting its votes.
    TreeByteCollection(std::span<const std::uint8_t> bytes, int offset, std::vector<CreatureData>& creatureDatas);

    /// The byte form written from `offset`. The result is `bytes` when it has exactly the size
    /// needed, else a new zeroed array of offset + 6 x nodes (bytes before `offset` are not kept).
    /// nullopt (and a log line) when a node has more than 255 children or `offset` is negative.
    std::optional<std::vector<std::uint8_t>> ToBytes(std::vector<std::uint8_t> bytes, int offset) const;

    /// Replaces the tree with the one stored from `offset` and counts its votes into
    /// `creatureDatas`. False when the form was damaged (see above).
    bool GetData(std::span<const std::uint8_t> bytes, int offset, std::vector<CreatureData>& creatureDatas);
};

}  // namespace MyFramework
