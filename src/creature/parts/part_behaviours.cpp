#include "creature/parts/part_behaviours.h"

#include "creature/parts/mouth_biting.h"
#include "creature/parts/mouth_feeding_trunk.h"
#include "creature/parts/part_of_body.h"
#include "engine/scene/object.h"

namespace vantrel {

PartOfBody& AddPartBehaviour(engine::Object& part, TypeDetal kind) {
    switch (kind) {
        case TypeDetal::Хоботок: return part.AddComponent<Hobotok3>();
        case TypeDetal::Хоботок2: return part.AddComponent<Hobotok2>();
        case TypeDetal::Челюсть: return part.AddComponent<Chelust2>();
        // A beak bites and eats plants and meat, as the omnivore jaw does.
        case TypeDetal::Клюв:
        case TypeDetal::Всеядная: return part.AddComponent<ChelustVseyadnaya>();
        default: return part.AddComponent<PartOfBody>();
    }
}

}  // namespace vantrel
