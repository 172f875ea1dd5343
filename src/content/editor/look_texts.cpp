/*
 * Returns a read-only view of one compile-time table of string literals, so the span stays valid
 * for the whole run and callers need no copy.
 */
#include "content/editor/look_texts.h"

#include <array>

namespace vantrel::content::editor {

namespace {

constexpr std::array<std::string_view, 21> kKeys{
    "Части",           "Тело",   "Цвета",   "Рты",     "Глаза",        "Движение",
    "Оружие",          "Длина",  "Ширина",  "Узоры",   "Цвет тела",    "Цвет части",
    "Основной",        "Второй", "Контур",  "Масштаб", "Прозрачность", "Обратная прозрачность",
    "Толщина контура", "Тяни",   "Закрыть",
};

}  // namespace

std::span<const std::string_view> LookTextKeys() { return kKeys; }

}  // namespace vantrel::content::editor
