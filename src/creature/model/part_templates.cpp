// The part templates in catalogue order. The order is the part id saved with every creature:
// new parts go at the end, and no entry is ever removed or moved.
//
// Each line: key, kind, price, upgrade price, maximum level, required creature level, icon scale,
// the part's 3D box (centre, size), and its flags. The balance table repeats the prices and levels
// and adds the values; the designers tune the table, the templates keep the shapes.
#include "creature/model/part_catalogue.h"

#include <array>

namespace vantrel {

namespace {

using T = TypeDetal;

/// A box given in the model's own units, as the part holds it (the model stands kPartModelScale
/// larger than the part).
constexpr PartBox Box(float cx, float cy, float cz, float sx, float sy, float sz) {
    constexpr float k = kPartModelScale;
    return {{k * cx, k * cy, k * cz}, {k * sx, k * sy, k * sz}};
}

// Mouths are long along y, eyes round, tails and accelerators long behind the body, spikes thin.
const PartBox kTrunkBox = Box(0, 0.45f, 0, 0.3f, 0.9f, 0.3f);
const PartBox kBeakBox = Box(0, 0.3f, 0, 0.5f, 0.6f, 0.4f);
const PartBox kJawBox = Box(0, 0.3f, 0, 0.7f, 0.6f, 0.5f);
const PartBox kEyeBox = Box(0, 0, 0, 0.5f, 0.5f, 0.5f);
const PartBox kStalkBox = Box(0, 0.35f, 0, 0.4f, 0.8f, 0.4f);
const PartBox kTailBox = Box(0, -0.5f, 0, 0.6f, 1.0f, 0.2f);
const PartBox kBoosterBox = Box(0, -0.3f, 0, 0.4f, 0.7f, 0.4f);
const PartBox kGlandBox = Box(0, 0, 0, 0.45f, 0.45f, 0.3f);
const PartBox kSpikeBox = Box(0, 0.35f, 0, 0.2f, 0.7f, 0.2f);
const PartBox kDartBox = Box(0, 0.3f, 0, 0.35f, 0.65f, 0.35f);
const PartBox kOrganBox = Box(0, 0, 0, 0.55f, 0.55f, 0.35f);

PartTemplate Mouth(const char* key, T kind, int price, float upgrade, int maxLevel, int required, float icon, PartBox box) {
    PartTemplate part{key, kind, price, upgrade, maxLevel, required, icon, box};
    // The feeding trunk lives on grass, so it grows with the herbivore; the biters with meat.
    if (kind == T::Хоботок) {
        part.dopHp = true;
    } else {
        part.dopDam = true;
    }
    return part;
}

PartTemplate Eye(const char* key, T kind, int price, float upgrade, int maxLevel, int required, float icon, PartBox box) {
    PartTemplate part{key, kind, price, upgrade, maxLevel, required, icon, box};
    part.glaz = true;
    return part;
}

PartTemplate Mover(const char* key, T kind, int price, float upgrade, int maxLevel, int required, float icon, PartBox box) {
    PartTemplate part{key, kind, price, upgrade, maxLevel, required, icon, box};
    part.dopSpeed = true;
    return part;
}

PartTemplate Weapon(const char* key, T kind, int price, float upgrade, int maxLevel, int required, float icon, PartBox box,
                    bool onBody) {
    PartTemplate part{key, kind, price, upgrade, maxLevel, required, icon, box};
    part.dopDam = true;
    part.onBody = onBody;
    return part;
}

const std::array kTemplates = {
    Mouth("Хоботок", T::Хоботок, 4, 2.5f, 3, 1, 1.0f, kTrunkBox),
    Mouth("Хоботок Длинный", T::Хоботок, 10, 4, 5, 4, 1.1f, kTrunkBox),
    Mouth("Хоботок Сосущий", T::Хоботок, 22, 6, 8, 8, 1.2f, kTrunkBox),
    Mouth("Клюв", T::Клюв, 5, 2.5f, 3, 1, 1.0f, kBeakBox),
    Mouth("Клюв Крючком", T::Клюв, 12, 4, 5, 4, 1.1f, kBeakBox),
    Mouth("Клюв Костяной", T::Клюв, 26, 6.5f, 8, 8, 1.2f, kBeakBox),
    Mouth("Хоботок Кусачий", T::Хоботок2, 8, 3, 4, 3, 1.0f, kTrunkBox),
    Mouth("Хоботок Клешня", T::Хоботок2, 20, 5.5f, 7, 7, 1.15f, kTrunkBox),
    Mouth("Челюсть", T::Челюсть, 4, 2.5f, 3, 1, 1.0f, kJawBox),
    Mouth("Челюсть Зубастая", T::Челюсть, 11, 4, 5, 3, 1.1f, kJawBox),
    Mouth("Челюсть Акулья", T::Челюсть, 24, 6, 7, 6, 1.2f, kJawBox),
    Mouth("Челюсть Титан", T::Челюсть, 45, 9, 10, 10, 1.3f, kJawBox),
    Mouth("Всеядная Пасть", T::Всеядная, 9, 3.5f, 4, 2, 1.0f, kJawBox),
    Mouth("Всеядная Пасть Большая", T::Всеядная, 25, 6, 7, 7, 1.2f, kJawBox),
    Eye("Глаз", T::Глаз, 3, 2, 3, 1, 0.8f, kEyeBox),
    Eye("Глаз Зоркий", T::Глаз, 9, 3.5f, 5, 3, 0.9f, kEyeBox),
    Eye("Глаз Ночной", T::Глаз, 20, 5, 7, 6, 1.0f, kEyeBox),
    Eye("Глаз на Ножке", T::ГлазНаНожке, 7, 3, 4, 2, 0.9f, kStalkBox),
    Eye("Глаз на Ножке Длинный", T::ГлазНаНожке, 18, 5, 6, 6, 1.0f, kStalkBox),
    Eye("Глаз Фасеточный", T::Фасеточный, 12, 4, 5, 4, 0.9f, kEyeBox),
    Eye("Глаз Фасеточный Большой", T::Фасеточный, 28, 6.5f, 8, 9, 1.1f, kEyeBox),
    Mover("Хвост", T::Хвост, 4, 2.5f, 3, 1, 1.0f, kTailBox),
    Mover("Хвост Плавник", T::Хвост, 10, 4, 5, 3, 1.1f, kTailBox),
    Mover("Хвост Веер", T::Хвост, 22, 6, 8, 6, 1.2f, kTailBox),
    Mover("Ускоритель", T::Ускоритель, 8, 3, 4, 2, 0.9f, kBoosterBox),
    Mover("Ускоритель Реактивный", T::Ускоритель, 20, 5, 6, 5, 1.0f, kBoosterBox),
    Mover("Ускоритель Турбо", T::Ускоритель, 40, 8, 9, 9, 1.1f, kBoosterBox),
    Weapon("Яд", T::Яд, 10, 3.5f, 4, 3, 0.9f, kGlandBox, true),
    Weapon("Яд Едкий", T::Яд, 22, 5.5f, 6, 6, 1.0f, kGlandBox, true),
    Weapon("Яд Смертельный", T::Яд, 42, 8.5f, 9, 10, 1.1f, kGlandBox, true),
    Weapon("Шип", T::Шип, 5, 2.5f, 3, 2, 0.8f, kSpikeBox, false),
    Weapon("Шип Длинный", T::Шип, 12, 4, 5, 4, 0.9f, kSpikeBox, false),
    Weapon("Шип Роговой", T::Шип, 26, 6.5f, 8, 8, 1.0f, kSpikeBox, false),
    Weapon("Стрела", T::Стрела, 12, 4, 5, 4, 0.9f, kDartBox, false),
    Weapon("Стрела Отравленная", T::Стрела, 28, 6.5f, 8, 8, 1.0f, kDartBox, false),
    Weapon("Разряд", T::Разряд, 14, 4.5f, 5, 5, 1.0f, kOrganBox, true),
    Weapon("Разряд Молния", T::Разряд, 32, 7, 8, 9, 1.1f, kOrganBox, true),
    Weapon("Разряд Пассивный", T::ПРазряд, 10, 3.5f, 4, 4, 0.9f, kOrganBox, true),
    Weapon("Разряд Пассивный Шоковый", T::ПРазряд, 24, 6, 7, 8, 1.0f, kOrganBox, true),
    Weapon("Разряд Пассивный Грозовой", T::ПРазряд, 40, 8, 9, 10, 1.1f, kOrganBox, true),
};

}  // namespace

std::span<const PartTemplate> PartTemplates() { return kTemplates; }

}  // namespace vantrel
