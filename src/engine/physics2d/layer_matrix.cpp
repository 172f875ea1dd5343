/*
 * Writes each change into both layers' masks, so that the table stays symmetric whichever layer
 * comes first.
 */
#include "engine/physics2d/layer_matrix.h"

namespace engine {

void LayerMatrix::SetCollides(int a, int b, bool collides) {
    if (!Valid(a) || !Valid(b)) return;
    if (collides) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}

}  // namespace engine
