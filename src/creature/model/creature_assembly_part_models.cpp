/*
 * Keeps one template object per catalogue id, clones it for creatures and takes the clones back
 * for reuse. Borrow prefers a returned part and asks for a template only when the pool has none;
 * each part it hands out is entered in the caller's usedParts, which later goes to ReturnParts.
 * The lists are indexed by id - 1, as ids start at 1.
 */
#include "creature/model/creature_assembly_part_models.h"

#include "creature/model/creature_assembly_part.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"

namespace vantrel {
namespace {

std::shared_ptr<PartModelSource>& Source() {
    static std::shared_ptr<PartModelSource> source;
    return source;
}

constexpr const char* kShelfName = "PartShelf";

}  // namespace

// Templates built before this call keep the look they have; only ids built later use the new
// source.
void InstallPartModels(std::shared_ptr<PartModelSource> source) { Source() = std::move(source); }

PartModelSource* InstalledPartModels() { return Source().get(); }

int PartVariant(const ChastiTela& catalogue, std::int32_t id) {
    const Cube* entry = catalogue.Entry(id);
    if (!entry) return 0;
    int variant = 0;
    // Counts earlier ids of the same kind: with kinds A, B, A for ids 1 to 3, id 3 is variant 1.
    for (std::int32_t other = 1; other < id; ++other)
        if (const Cube* before = catalogue.Entry(other); before && before->typeDetal == entry->typeDetal) ++variant;
    return variant;
}

PartShelf& PartShelf::Of(engine::World& world) {
    for (engine::Object* root : world.Roots())
        if (root->Name() == kShelfName)
            if (auto shelf = root->GetComponent<PartShelf>()) return *shelf;
    engine::Object& object = world.CreateObject(kShelfName);
    // Templates and returned parts hang under this inactive root.
    object.SetActive(false);
    return object.AddComponent<PartShelf>();
}

engine::Object* PartShelf::Template(std::int32_t id) {
    const ChastiTela& catalogue = ChastiTela::Current();
    const Cube* entry = catalogue.Entry(id);
    if (!entry) return nullptr;
    std::size_t index = std::size_t(id - 1);
    if (templates.size() < catalogue.Size()) templates.resize(catalogue.Size());
    if (templates[index]) return &*templates[index];

    engine::Object& part = GetWorld().CreateObject(entry->nameChast, &GetObject());
    BuiltPart& built = part.AddComponent<BuiltPart>();
    built.id = id;
    ChastiTela::InitChange(built.changeMaterial, *entry);
    if (PartModelSource* source = InstalledPartModels()) {
        source->BuildPartModel(part, PartModelRequest{*entry, entry->typeDetal, PartVariant(catalogue, id)});
    } else {
        platform::LogWarning("creature assembly", "no part models installed; parts are built without a look");
    }
    // The marker at the part's root, whose height picks the bone the part hangs on.
    engine::Ref<engine::Object> marker = part.Find("RootPosition");
    // A model without its own marker gets one created under the part, so rootPosition is set
    // either way.
    built.rootPosition = marker ? marker : GetWorld().CreateObject("RootPosition", &part).SelfRef();
    built.renderers = part.GetComponent<Renderers>();
    if (!built.renderers) built.renderers = engine::Ref<Renderers>(&part.AddComponent<Renderers>());
    for (auto& collider : part.GetComponentsInChildren<engine::CircleCollider2D>(true)) built.colliders.push_back(collider);
    templates[index] = part.SelfRef();
    return &part;
}

engine::Object* PartShelf::Borrow(std::int32_t id, engine::Object& parent, std::vector<std::vector<engine::Ref<BuiltPart>>>& usedParts) {
    std::size_t index = std::size_t(id - 1);
    if (pool.size() <= index) pool.resize(index + 1);
    if (usedParts.size() <= index) usedParts.resize(index + 1);
    engine::Ref<BuiltPart> part;
    // A pooled reference can have gone empty, so entries are dropped until one still points at a
    // part.
    while (!pool[index].empty() && !part) {
        part = pool[index].back();
        pool[index].pop_back();
    }
    if (part) {
        part->GetObject().SetParent(&parent, false);
        part->LoadStartData();
        part->GetObject().SetActive(true);
    } else {
        engine::Object* original = Template(id);
        if (!original) return nullptr;
        engine::Object& copy = GetWorld().Instantiate(*original, &parent);
        part = copy.GetComponent<BuiltPart>();
        // The pose is taken right after cloning, before a creature can move the part;
        // LoadStartData returns to it at every later borrowing.
        part->SaveStartData();
    }
    usedParts[index].push_back(part);
    return &part->GetObject();
}

void PartShelf::ReturnParts(const std::vector<std::vector<engine::Ref<BuiltPart>>>& usedParts) {
    if (pool.size() < usedParts.size()) pool.resize(usedParts.size());
    for (std::size_t i = 0; i < usedParts.size(); ++i) {
        // usedParts is not emptied here; the caller must clear it before another return, or the
        // same parts enter the pool twice.
        for (const auto& part : usedParts[i]) {
            if (!part) continue;
            part->GetObject().SetParent(&GetObject(), false);
            part->GetObject().SetActive(false);
            pool[i].push_back(part);
        }
    }
}

std::size_t PartShelf::PooledCount(std::int32_t id) const {
    std::size_t index = std::size_t(id - 1);
    return index < pool.size() ? pool[index].size() : 0;
}

}  // namespace vantrel
