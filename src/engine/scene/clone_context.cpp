/*
 * Nests the clone contexts of a thread through `active_`, each remembering the one before it, and
 * redirects recorded handles to their copies.
 */
#include "engine/scene/clone_context.h"

namespace engine {

thread_local CloneContext* CloneContext::active_ = nullptr;

CloneContext::CloneContext() : previous_(active_) { active_ = this; }

CloneContext::~CloneContext() {
    // FixUp may already have put the previous context back.
    if (active_ == this) active_ = previous_;
}

void CloneContext::FixUp() {
    active_ = previous_;  // assignments below must not record themselves
    for (Handle* reference : references_) {
        auto found = copies_.find(Key(*reference));
        if (found != copies_.end()) *reference = found->second;
    }
    references_.clear();
}

}  // namespace engine
