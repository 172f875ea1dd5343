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
    std::unordered_map<std::uint64_t, ContactPair> next;
    next.reserve(touching.size());
    Changes changes;
    for (const ContactPair& pair : touching) {
        const std::uint64_t key = Key(pair.first, pair.second);
        if (next.count(key) != 0) continue;
        auto known = current_.find(key);
        if (known == current_.end()) {
            changes.began.push_back(pair);
            next.emplace(key, pair);
        } else {
            next.emplace(key, known->second);  // keep the details of the beginning
        }
    }
    for (const auto& [key, pair] : current_)
        if (next.count(key) == 0) changes.ended.push_back(pair);
    current_ = std::move(next);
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
