/*
 * Builds the map in one pass at start: saved-creature rows first, then stars, decor and nebulae
 * cloned from scene templates. The random values are all drawn by `DrawStarMap` before the first
 * star is cloned; the loops here only place them. A missing template skips its own part and leaves
 * the draws unchanged.
 */
#include "world/universe/star_map.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"
#include "storage/saves/creature_store.h"
#include "world/universe/saved_creature_row.h"
#include "world/universe/saves_panel_toggle.h"
#include "world/universe/star.h"
#include "world/universe/star_map_draws.h"
#include "world/universe/star_system_plan.h"

#include <algorithm>

namespace vantrel {
namespace {

engine::Object& CloneUnder(engine::World& world, const engine::Object& original) {
    return world.Instantiate(original, original.Parent());
}

}  // namespace

void ListPlanets::OnStart() {
    AddSavedRows();
    const std::size_t count = starId.size();
    if (starPos.size() != count || planetInStar.size() != count)
        platform::LogWarning("universe", "the star lists differ in length; the map shows the stars all three describe");
    // Cutting to the shortest list keeps the indexing in `AddStars` in range: 5 ids, 5 places and
    // 4 counts give 4 stars.
    const std::size_t stars = std::min({count, starPos.size(), planetInStar.size()});
    // Drawing everything up front keeps the start-up code of cloned objects from taking numbers
    // out of the middle of the shared sequence.
    const StarMapDraws drawn = DrawStarMap(stars);
    AddStars(drawn.stars);
    if (gen.decorStar) {
        for (const DecorStarDraw& decor : drawn.decor) {
            engine::Object& made = CloneUnder(GetWorld(), *gen.decorStar);
            made.transform.SetLocalPosition(decor.position);
            made.SetActive(true);
            for (auto& sprite : made.GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->colour = decor.colour;
        }
    }
    // Both templates are needed, since the nebulae go under the parent of `decorStar`, not of
    // their own template.
    if (gen.decorStar2 && gen.decorStar) {
        for (const NebulaDraw& nebula : drawn.nebulae) {
            engine::Object& made = GetWorld().Instantiate(*gen.decorStar2, gen.decorStar->Parent());
            made.transform.SetLocalPosition(nebula.position);
            made.transform.SetLocalEulerAngles(nebula.euler);
            made.transform.SetLocalScale(glm::vec3(nebula.scale));
            made.SetActive(true);
            if (auto particles = made.GetComponentInChildren<engine::ParticleSystem>(true)) {
                // When the system sits on a child object its scale multiplies with the root's, so
                // a drawn 0.5 becomes 0.25 there.
                particles->GetObject().transform.SetLocalScale(glm::vec3(nebula.scale));
                particles->simulation.settings.startColour = nebula.colour;
            }
        }
    }
}

void ListPlanets::AddSavedRows() {
    int added = 0;
    if (rowTemplate && scrollView) {
        for (const Creature& creature : SavesManager::GetAllCreature(SavesManager::SaveFile())) {
            if (SavesManager::IsLibrary(creature.planet)) continue;
            engine::Object& row = CloneUnder(GetWorld(), *rowTemplate);
            row.SetActive(true);
            if (auto panel = row.GetComponent<PlanetPanel>()) panel->SetCreature(creature);
            if (auto rect = row.GetComponent<engine::ui::RectTransform>()) scrollView->Add(rect);
            ++added;
        }
    }
    // `added` is above zero only if `scrollView` was set, so the list is used here without another
    // check.
    if (added > 0) {
        // The list swaps a pair when this answers true: the latest played comes first.
        scrollView->sortFunction = [](const MyFramework::ScrollViewLayout::Item& a,
                                      const MyFramework::ScrollViewLayout::Item& b) {
            auto rowA = a ? a->GetObject().GetComponent<PlanetPanel>() : engine::Ref<PlanetPanel>();
            auto rowB = b ? b->GetObject().GetComponent<PlanetPanel>() : engine::Ref<PlanetPanel>();
            // An empty item or one without a `PlanetPanel` answers false, which leaves the pair in
            // its order.
            if (!rowA || !rowB) return false;
            return rowA->creature.statistic.lastTime < rowB->creature.statistic.lastTime;
        };
        scrollView->Apply();
        // One flip changes the panel from the state the scene gave it, so a panel that starts
        // closed slides open when there are saves. In the other branch two flips cancel out.
        if (showSave) showSave->Butt();
    } else if (showSave) {
        showSave->Butt();
        showSave->Butt();
    }
}

void ListPlanets::AddStars(const std::vector<StarDraw>& stars) {
    if (!starTemplate) return;
    for (std::size_t k = 0; k < stars.size(); ++k) {
        engine::Object& made = CloneUnder(GetWorld(), *starTemplate);
        std::vector<std::int32_t> ids;
        // A star has at most six planets: a longer list is cut there.
        const std::int32_t more = std::clamp(planetInStar[k], 0, kMaxPlanets - 1);
        // The count excludes the first planet, hence `<=`: id 10 with count 2 gives 10, 11 and 12.
        // A count of 0 or below still gives the star's own id.
        for (std::int32_t j = 0; j <= more; ++j) ids.push_back(starId[k] + j);
        if (auto star = made.GetComponent<Planet>()) {
            star->SetPlanet(starId[k], std::move(ids), stars[k].name, starPos[k], stars[k].colour);
        } else {
            // `SetPlanet` activates the star itself; a template without that component has to be
            // switched on here.
            made.SetActive(true);
        }
    }
}

}  // namespace vantrel
