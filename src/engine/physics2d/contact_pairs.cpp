#include "engine/physics2d/contact_pairs.h"

#include <algorithm>

namespace engine {
namespace {

// Reports go out in the order of the colliders' ids, the same on every run.
void SortById(std::vector<ContactPair>& pairs) {
    std::sort(pairs.begin(), pairs.end(), [](const ContactPair& a, const ContactPair& b) {
        return std::minmax(a.first, a.second) < std::minmax(b.first, b.second);
    });
}

}  // namespace

ContactPairs::Changes ContactPairs::Update(std::span<const ContactPair> touching) {
    // The known pairs are updated in place: a step with thousands of touching pairs then makes
    // no map anew, only the sorted list of the keys it saw.
    Changes changes;
    std::vector<std::uint64_t> seen;
    seen.reserve(touching.size());
    for (const ContactPair& pair : touching) {
        const std::uint64_t key = Key(pair.first, pair.second);
        seen.push_back(key);
        // A pair known already keeps the details of its beginning; a repeat of a new one is
        // found as known.
        if (current_.try_emplace(key, pair).second) changes.began.push_back(pair);
    }
    std::sort(seen.begin(), seen.end());
    for (auto it = current_.begin(); it != current_.end();) {
        if (std::binary_search(seen.begin(), seen.end(), it->first)) {
            ++it;
        } else {
            changes.ended.push_back(it->second);
            it = current_.erase(it);
        }
    }
    SortById(changes.ended);
    return changes;
}

std::vector<ContactPair> ContactPairs::Forget(ColliderId id) {
    std::vector<ContactPair> ended;
    for (auto it = current_.begin(); it != current_.end();) {
        if (it->second.first == id || it->second.second == id) {
            ended.push_back(it->second);
            it = current_.erase(it);
        } else {
            ++it;
        }
    }
    SortById(ended);
    return ended;
}

std::vector<ColliderId> ContactPairs::PartnersOf(ColliderId id) const {
    std::vector<ColliderId> partners;
    for (const auto& [key, pair] : current_) {
        if (pair.first == id) partners.push_back(pair.second);
        else if (pair.second == id) partners.push_back(pair.first);
    }
    return partners;
}

}  // namespace engine
