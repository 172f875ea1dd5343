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
/// larger than the part). The part's frame points along +z away from the body, with +x towards
/// the viewer; each box is the one round its model's meshes at rest, so parts overlap only where
/// their models do (a test keeps the two together when a model changes).
constexpr PartBox Box(float cx, float cy, float cz, float sx, float sy, float sz) {
    constexpr float k = kPartModelScale;
    return {{k * cx, k * cy, k * cz}, {k * sx, k * sy, k * sz}};
}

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
    Mouth("Хоботок", T::Хоботок, 4, 2.5f, 3, 1, 1.0f, Box(0, 0.03f, 0.32f, 0.25f, 0.32f, 0.72f)),
    Mouth("Хоботок Длинный", T::Хоботок, 10, 4, 5, 4, 1.1f, Box(0, 0.05f, 0.44f, 0.37f, 0.39f, 0.95f)),
    Mouth("Хоботок Сосущий", T::Хоботок, 22, 6, 8, 8, 1.2f, Box(0, 0.06f, 0.56f, 0.52f, 0.52f, 1.18f)),
    Mouth("Клюв", T::Клюв, 5, 2.5f, 3, 1, 1.0f, Box(0, 0, 0.24f, 0.12f, 0.4f, 0.52f)),
    Mouth("Клюв Крючком", T::Клюв, 12, 4, 5, 4, 1.1f, Box(0, 0, 0.29f, 0.14f, 0.76f, 0.65f)),
    Mouth("Клюв Костяной", T::Клюв, 26, 6.5f, 8, 8, 1.2f, Box(0.02f, 0, 0.34f, 0.25f, 0.71f, 0.76f)),
    Mouth("Хоботок Кусачий", T::Хоботок2, 8, 3, 4, 3, 1.0f, Box(0, 0.03f, 0.37f, 0.21f, 0.35f, 0.83f)),
    Mouth("Хоботок Клешня", T::Хоботок2, 20, 5.5f, 7, 7, 1.15f, Box(0, 0.04f, 0.47f, 0.27f, 0.4f, 1.03f)),
    Mouth("Челюсть", T::Челюсть, 4, 2.5f, 3, 1, 1.0f, Box(0, 0, 0.24f, 0.12f, 0.44f, 0.53f)),
    Mouth("Челюсть Зубастая", T::Челюсть, 11, 4, 5, 3, 1.1f, Box(0, 0, 0.28f, 0.15f, 0.54f, 0.63f)),
    Mouth("Челюсть Акулья", T::Челюсть, 24, 6, 7, 6, 1.2f, Box(0, 0, 0.32f, 0.17f, 0.63f, 0.72f)),
    Mouth("Челюсть Титан", T::Челюсть, 45, 9, 10, 10, 1.3f, Box(0, 0, 0.36f, 0.2f, 0.73f, 0.82f)),
    Mouth("Всеядная Пасть", T::Всеядная, 9, 3.5f, 4, 2, 1.0f, Box(-0.01f, 0, 0.28f, 0.13f, 0.55f, 0.51f)),
    Mouth("Всеядная Пасть Большая", T::Всеядная, 25, 6, 7, 7, 1.2f, Box(-0.01f, 0, 0.37f, 0.15f, 0.73f, 0.67f)),
    Eye("Глаз", T::Глаз, 3, 2, 3, 1, 0.8f, Box(0.04f, 0, 0.12f, 0.43f, 0.44f, 0.44f)),
    Eye("Глаз Зоркий", T::Глаз, 9, 3.5f, 5, 3, 0.9f, Box(0.04f, 0, 0.14f, 0.51f, 0.52f, 0.52f)),
    Eye("Глаз Ночной", T::Глаз, 20, 5, 7, 6, 1.0f, Box(0.04f, 0, 0.17f, 0.6f, 0.61f, 0.61f)),
    Eye("Глаз на Ножке", T::ГлазНаНожке, 7, 3, 4, 2, 0.9f, Box(0.02f, 0, 0.34f, 0.32f, 0.33f, 0.75f)),
    Eye("Глаз на Ножке Длинный", T::ГлазНаНожке, 18, 5, 6, 6, 1.0f, Box(0.02f, 0, 0.47f, 0.37f, 0.38f, 0.98f)),
    Eye("Глаз Фасеточный", T::Фасеточный, 12, 4, 5, 4, 0.9f, Box(0.01f, 0, 0.12f, 0.34f, 0.46f, 0.46f)),
    Eye("Глаз Фасеточный Большой", T::Фасеточный, 28, 6.5f, 8, 9, 1.1f, Box(0.01f, 0, 0.16f, 0.43f, 0.58f, 0.58f)),
    Mover("Хвост", T::Хвост, 4, 2.5f, 3, 1, 1.0f, Box(0, 0, 0.4f, 0.2f, 0.2f, 0.8f)),
    Mover("Хвост Плавник", T::Хвост, 10, 4, 5, 3, 1.1f, Box(0, 0, 0.46f, 0.22f, 0.36f, 0.92f)),
    Mover("Хвост Веер", T::Хвост, 22, 6, 8, 6, 1.2f, Box(0, 0, 0.52f, 0.24f, 0.72f, 1.04f)),
    Mover("Ускоритель", T::Ускоритель, 8, 3, 4, 2, 0.9f, Box(0, 0, 0.28f, 0.25f, 0.25f, 0.76f)),
    Mover("Ускоритель Реактивный", T::Ускоритель, 20, 5, 6, 5, 1.0f, Box(0, 0, 0.32f, 0.28f, 0.51f, 0.87f)),
    Mover("Ускоритель Турбо", T::Ускоритель, 40, 8, 9, 9, 1.1f, Box(0, 0, 0.37f, 0.3f, 0.82f, 0.98f)),
    Weapon("Яд", T::Яд, 10, 3.5f, 4, 3, 0.9f, Box(0, 0, 0.28f, 0.27f, 0.34f, 0.51f), true),
    Weapon("Яд Едкий", T::Яд, 22, 5.5f, 6, 6, 1.0f, Box(0, 0, 0.3f, 0.3f, 0.63f, 0.58f), true),
    Weapon("Яд Смертельный", T::Яд, 42, 8.5f, 9, 10, 1.1f, Box(0, 0, 0.34f, 0.33f, 0.7f, 0.64f), true),
    Weapon("Шип", T::Шип, 5, 2.5f, 3, 2, 0.8f, Box(0, 0, 0.22f, 0.18f, 0.17f, 0.47f), false),
    Weapon("Шип Длинный", T::Шип, 12, 4, 5, 4, 0.9f, Box(0, 0, 0.39f, 0.23f, 0.24f, 0.82f), false),
    Weapon("Шип Роговой", T::Шип, 26, 6.5f, 8, 8, 1.0f, Box(0.01f, 0, 0.29f, 0.34f, 0.34f, 0.66f), false),
    Weapon("Стрела", T::Стрела, 12, 4, 5, 4, 0.9f, Box(0, 0, 0.34f, 0.33f, 0.33f, 0.72f), false),
    Weapon("Стрела Отравленная", T::Стрела, 28, 6.5f, 8, 8, 1.0f, Box(0, 0, 0.34f, 0.38f, 0.38f, 0.72f), false),
    Weapon("Разряд", T::Разряд, 14, 4.5f, 5, 5, 1.0f, Box(0, 0, 0.24f, 0.28f, 0.39f, 0.45f), true),
    Weapon("Разряд Молния", T::Разряд, 32, 7, 8, 9, 1.1f, Box(0, 0, 0.29f, 0.33f, 0.47f, 0.55f), true),
    Weapon("Разряд Пассивный", T::ПРазряд, 10, 3.5f, 4, 4, 0.9f, Box(0, 0, 0.24f, 0.32f, 0.52f, 0.5f), true),
    Weapon("Разряд Пассивный Шоковый", T::ПРазряд, 24, 6, 7, 8, 1.0f, Box(0, 0, 0.26f, 0.35f, 0.59f, 0.58f), true),
    Weapon("Разряд Пассивный Грозовой", T::ПРазряд, 40, 8, 9, 10, 1.1f, Box(0, 0, 0.28f, 0.39f, 0.81f, 0.8f), true),
};

}  // namespace

std::span<const PartTemplate> PartTemplates() { return kTemplates; }

}  // namespace vantrel
