/*
 * Turns the vote tree into flat records and back, tallying creature ids as it reads. `GetData`
 * rebuilds the tree through `ReadNodes` and drops foreign children of the root; after a drop it
 * writes the tree with `ToBytes` and reads that copy back for a fresh tally. Records hold no links
 * to each other, so writer and reader both depend on breadth-first order, where the child counts
 * tell whose children come next. A `ByteReadError` ends in a log line and a false result.
 */
#include "framework/collections/tree_byte_collection.h"

#include "framework/text/byte_converter.h"
#include "platform/bytes/byte_reader.h"
#include "platform/log/log_sink.h"

#include <deque>
#include <string>

namespace MyFramework {
namespace {

using Node = TreeByteCollection::Data;

// The vector is both queue and result: the index walks it while children are appended behind.
// `children` refers into a node, not into the vector, so it stays valid when push_back
// reallocates.
std::vector<const Node*> BreadthFirst(const Node& root) {
    std::vector<const Node*> nodes{&root};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto& children = nodes[i]->children;
        for (int c = 0; c < children.Count; ++c) nodes.push_back(children[c].get());
    }
    return nodes;
}

// Ids of 0 or less count as no vote, so path nodes left at the default data add nothing. New
// creatures are appended in the order they are first met.
void CountVote(std::int32_t creatureId, std::vector<TreeByteCollection::CreatureData>& creatureDatas) {
    if (creatureId <= 0) return;
    for (auto& record : creatureDatas) {
        if (record.creatureID == creatureId) {
            ++record.votes;
            return;
        }
    }
    creatureDatas.push_back({creatureId, 1});
}

struct Record {
    std::int32_t data;
    std::uint8_t key;
    int childCount;
};

Record ReadRecord(platform::ByteReader& reader) {
    // Checking for all 6 bytes first makes a cut record fail as a whole, before any of its fields
    // reach the tree.
    if (reader.Remaining() < static_cast<std::size_t>(TreeByteCollection::kRecordBytes)) {
        throw platform::ByteReadError("a node record is cut short");
    }
    Record record{};
    record.data = reader.I32();
    record.key = reader.U8();
    record.childCount = reader.U8();
    return record;
}

/// A node read and how many children its record announced.
struct Waiting {
    Node* node;
    int announced;
};

/// Reads every record into `root`'s tree; nodes read before a failure stay. False on a failure.
bool ReadNodes(Node& root, std::span<const std::uint8_t> bytes, int offset,
               std::vector<TreeByteCollection::CreatureData>& creatureDatas) {
    root = Node{};
    try {
        if (offset < 0) throw platform::ByteReadError("negative offset");
        platform::ByteReader reader(bytes);
        reader.Seek(static_cast<std::size_t>(offset));
        const Record top = ReadRecord(reader);
        root.data = top.data;
        root.key = top.key;
        CountVote(root.data, creatureDatas);

        // Nodes that may still be owed children, oldest first. If the root announces 2, A
        // announces 0 and B announces 1, the record after B finds the root full and A at 0 of 0,
        // drops both and lands under B.
        std::deque<Waiting> parents{{&root, top.childCount}};
        while (!reader.AtEnd()) {
            const Record record = ReadRecord(reader);
            while (!parents.empty() && parents.front().node->children.Count >= parents.front().announced) {
                parents.pop_front();
            }
            if (parents.empty()) throw platform::ByteReadError("a node record has no parent left");
            auto made = std::make_unique<Node>(record.key, record.data, record.childCount);
            Node* node = made.get();
            parents.front().node->children.Add(std::move(made));
            CountVote(node->data, creatureDatas);
            parents.push_back({node, record.childCount});
        }
        return true;
    } catch (const platform::ByteReadError& error) {
        platform::LogWarning("keytree", std::string("damaged key tree kept as far as it was read: ") + error.what());
        return false;
    }
}

/// Drops the root's children whose key is not a signed-in player's; true when any went.
bool DropForeignRootChildren(Node& root) {
    bool removed = false;
    // Going from the last index down keeps a removal from moving children not yet checked.
    for (int i = root.children.Count - 1; i >= 0; --i) {
        if (root.children[i]->key != TreeByteCollection::kSignedInKey) {
            root.children.RemoveAt(i);
            removed = true;
        }
    }
    return removed;
}

}  // namespace

TreeByteCollection::TreeByteCollection(std::span<const std::uint8_t> bytes, int offset, std::vector<CreatureData>& creatureDatas) {
    GetData(bytes, offset, creatureDatas);
}

std::optional<std::vector<std::uint8_t>> TreeByteCollection::ToBytes(std::vector<std::uint8_t> bytes, int offset) const {
    if (offset < 0) {
        platform::LogWarning("keytree", "cannot write at a negative offset");
        return std::nullopt;
    }
    const auto nodes = BreadthFirst(main);
    for (const Node* node : nodes) {
        if (node->children.Count > kMaxChildren) {
            platform::LogWarning("keytree", "a node has more than 255 children; the tree is not written");
            return std::nullopt;
        }
    }
    const std::size_t size = static_cast<std::size_t>(offset) + nodes.size() * kRecordBytes;
    if (bytes.size() != size) bytes.assign(size, 0);
    int position = offset;
    for (const Node* node : nodes) {
        // The converter moves `position` past the 4 data bytes, so the key and the child count
        // follow at +0 and +1, and the step of 2 completes the 6.
        MyBitConverter::ToBytes(node->data, bytes, position);
        bytes[static_cast<std::size_t>(position)] = node->key;
        bytes[static_cast<std::size_t>(position) + 1] = static_cast<std::uint8_t>(node->children.Count);
        position += 2;
    }
    return bytes;
}

bool TreeByteCollection::GetData(std::span<const std::uint8_t> bytes, int offset, std::vector<CreatureData>& creatureDatas) {
    const bool complete = ReadNodes(main, bytes, offset, creatureDatas);
    if (DropForeignRootChildren(main)) {
        // Read the cleaned tree again so that the vote counts match it.
        const auto cleaned = ToBytes({}, 0);
        // Without this the second read would add its votes on top of the first tally. It also
        // empties whatever the list held before the call, while a read with no removal adds to it.
        creatureDatas.clear();
        if (cleaned) ReadNodes(main, *cleaned, 0, creatureDatas);
    }
    return complete;
}

}  // namespace MyFramework
