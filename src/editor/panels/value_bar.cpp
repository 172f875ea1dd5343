#include "editor/panels/value_bar.h"

#include "creature/model/part_catalogue.h"
#include "editor/parts/placed_part.h"

#include <algorithm>
#include <cmath>

namespace vantrel::editor {

float RamVelichina::HealthAt(std::int32_t L) {
    const ChastiTela& c = ChastiTela::Current();
    const float l = float(L);
    return c.hp0 + c.incHp0 * (l - 1) + c.speedIncHp0 * (l - 2) * (l - 1) / 2;
}

float RamVelichina::ExperienceAt(std::int32_t L) {
    const ChastiTela& c = ChastiTela::Current();
    const std::int64_t l = L;
    // Whole numbers, as the curve is kept: the growth's half is taken before it turns to a value.
    const std::int64_t experience = std::int64_t(c.exp0) + c.incExp * (l - 1) + c.speedIncExp * (l - 2) * (l - 1) / 2;
    return float(experience);
}

void RamVelichina::Velichina(float f, float maxValue) {
    if (hp && !init) {
        f = HealthAt(level);
        init = true;
    }
    p += f;
    if (exp) p = std::min(p, ExperienceAt(level));
    if (t) t->SetText(Text(maxValue));
    if (img) img->fillAmount = Fill();
}

void RamVelichina::Reset(float maxValue) {
    p = 0;
    init = false;
    Velichina(0, maxValue);
}

std::string RamVelichina::Text(float maxValue) const {
    std::string text = maxValue > 0 && p > maxValue ? Cube::GetString(maxValue) + "\nmax" : Cube::GetString(p);
    if (exp) text += " / " + Cube::GetString(ExperienceAt(level));
    return text;
}

float RamVelichina::Fill() const {
    float divisor;
    if (spec) divisor = std::sqrt(float(level)) * float(p0);
    else if (exp) divisor = ExperienceAt(level);
    else if (hp) divisor = HealthAt(level);
    else divisor = float(level * 10 + 5);
    // A bar whose threshold is 0 (or a broken curve) is empty rather than full of NaN.
    if (!(divisor > 0)) return 0;
    return std::clamp(p / divisor, 0.0f, 1.0f);
}

}  // namespace vantrel::editor
