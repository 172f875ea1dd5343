/*
 * Creature records are put together here from hand-chosen numbers, with no state kept between
 * calls. A Look carries the colours and body shape, Placed turns a position, an angle and a size
 * into a part, and Build joins the two, painting the parts with the Look's colours as the last
 * step. The fixed designs spell out their parts one by one, while the counted creature generates
 * them in a loop and reads the current catalogue only for its size. MobRecord also starts from the
 * fixed designs, so edits to them reach the pond's mobs as well as the showcase.
 */
#include "content/creature/body_showcase_creatures.h"

#include "creature/model/part_catalogue.h"

#include <cmath>

namespace vantrel::content {
namespace {

using Mirror = ChastParameters::Mirror;

// Part keys leave alpha and inverse at their defaults; only the body key in Build passes them.
MaterialCollectionKey Key(int texture, Colour main, Colour marks, Colour second, float scale, float rim, Colour rimColour,
                          float alpha = 0, bool inverse = false) {
    return MaterialCollectionKey(texture, main, marks, second, scale, false, rim, 1, rimColour, alpha, inverse);
}

/// A part pointing at `degrees` (0 = out to the right, -90 = up, 90 = down). `size` is in the
/// part model's own units; the record holds it as a part scale.
ChastParameters Placed(std::int32_t id, float x, float y, float degrees, float size, Mirror mirror, MaterialCollectionKey key,
                       float z = 0) {
    // Both material slots start as copies of one key, and Build later recolours both alike.
    ChastParameters part(id, {x, y, z}, {degrees, 90, 0}, size / kPartModelScale, 0, mirror, 1, {key, key});
    return part;
}

// Filled by position in the designs below, so a member added or moved here shifts the values after
// it, often without a type error: rimStrength and alpha are neighbouring floats.
struct Look {
    int bodyTexture;
    Colour body, marks, rim;
    float rimStrength, alpha;
    bool inverse;
    int partTexture;
    Colour part, partMarks;
    float length;
    std::array<float, 6> widths;
};

// Takes the parts by value because it repaints them before moving them into the record. The body's
// alpha, inverse flag and rim come from the Look; the parts keep the ones in their own keys.
Creature Build(const Look& look, std::vector<ChastParameters> parts) {
    MaterialCollectionKey bodyKey = Key(look.bodyTexture, look.body, look.marks, look.marks, 1.0f, look.rimStrength, look.rim,
                                        look.alpha, look.inverse);
    TeloParameters body(bodyKey, look.length, look.widths);
    for (ChastParameters& part : parts)
        for (MaterialCollectionKey& key : part.materials) {
            // Just these three fields are replaced. The scale, rim strength and rim colour given
            // to Placed survive, so a part's rim is set by the caller's key and not by the Look.
            key.texture = look.partTexture;
            key.color = look.part;
            key.color2 = look.partMarks;
        }
    return Creature(body, std::move(parts), StatisticsCreature{}, "Showcase", 1, false);
}

}  // namespace

// Each design lists four single parts on the centre line (x 0, Mirror::Left) and eight mirrored
// pairs, which makes 4 + 8 * 2 = 20 instances. Adding or dropping an entry changes the count the
// header promises.
Creature DesignedCreature(int which) {
    Colour white{1, 1, 1, 1};
    // Texture 0 and the white main and mark colours are placeholders that Build overwrites.
    MaterialCollectionKey k = Key(0, white, white, white, 1.0f, 0.5f, {0.8f, 1, 1, 1});
    // C++ keeps the sign of a remainder, so one % is not enough for negative numbers: -1 % 3 is
    // -1, plus 3 is 2, and design 2 is chosen. 4 gives 1.
    switch (((which % 3) + 3) % 3) {
        case 0: {  // a coral hunter: jaw, big eyes, spikes down its flanks, a fan tail
            Look look{4, {0.98f, 0.55f, 0.38f, 1}, {0.75f, 0.22f, 0.30f, 1}, {1.0f, 0.9f, 0.6f, 1}, 0.55f, 0, false,
                      1, {0.95f, 0.42f, 0.35f, 1}, {0.55f, 0.15f, 0.25f, 1}, 0.7f, {1, 1.15f, 1.3f, 1.2f, 1, 0.85f}};
            return Build(look, {Placed(11, 0, 1.05f, -90, 1.0f, Mirror::Left, k), Placed(16, 0.32f, 0.75f, -60, 0.9f, Mirror::Mirror, k),
                                Placed(32, 0.7f, 0.35f, -20, 0.9f, Mirror::Mirror, k), Placed(32, 0.8f, 0.0f, 0, 1.0f, Mirror::Mirror, k),
                                Placed(32, 0.75f, -0.35f, 20, 0.9f, Mirror::Mirror, k), Placed(24, 0, -1.05f, 90, 1.1f, Mirror::Left, k),
                                Placed(26, 0.4f, -0.75f, 60, 0.8f, Mirror::Mirror, k), Placed(28, 0.3f, 0.1f, 0, 0.7f, Mirror::Mirror, k, -0.5f),
                                Placed(35, 0.6f, 0.6f, -40, 0.8f, Mirror::Mirror, k), Placed(38, 0, -0.3f, 0, 0.8f, Mirror::Left, k, -0.55f),
                                Placed(19, 0.2f, 0.3f, -80, 0.6f, Mirror::Mirror, k),
                                Placed(33, 0, -0.7f, 90, 0.7f, Mirror::Left, k)});
        }
        // MobRecord's prey is cut from this design: it keeps only the parts with ids 3 and 15 and
        // swaps 3 for another trunk. Changing those ids, or this case's number, changes what the
        // prey is left with.
        case 1: {  // a teal grazer: feeding trunk, stalk eyes, fins and accelerators, with a strong rim
            Look look{7, {0.30f, 0.82f, 0.72f, 1}, {0.95f, 0.95f, 0.55f, 1}, {0.6f, 1.0f, 0.9f, 1}, 0.9f, 0, false,
                      5, {0.35f, 0.75f, 0.85f, 1}, {0.15f, 0.35f, 0.55f, 1}, 0.5f, {0.9f, 1.2f, 1.25f, 1.1f, 0.9f, 1}};
            return Build(look, {Placed(3, 0, 0.85f, -90, 1.0f, Mirror::Left, k), Placed(18, 0.35f, 0.6f, -70, 0.9f, Mirror::Mirror, k),
                                Placed(23, 0.75f, -0.1f, 10, 1.0f, Mirror::Mirror, k), Placed(25, 0.45f, -0.6f, 65, 0.9f, Mirror::Mirror, k),
                                Placed(22, 0, -0.9f, 90, 1.0f, Mirror::Left, k), Placed(15, 0.25f, 0.25f, -30, 0.7f, Mirror::Mirror, k),
                                Placed(30, 0.7f, 0.3f, -10, 0.8f, Mirror::Mirror, k), Placed(37, 0.25f, -0.2f, 0, 0.7f, Mirror::Mirror, k, -0.5f),
                                Placed(33, 0.65f, -0.45f, 35, 0.8f, Mirror::Mirror, k), Placed(21, 0.55f, 0.65f, -45, 0.7f, Mirror::Mirror, k),
                                Placed(29, 0, 0.15f, 0, 0.7f, Mirror::Left, k, -0.5f),
                                Placed(31, 0, 0.5f, 0, 0.6f, Mirror::Left, k, -0.5f)});
        }
        // Only 2 can arrive here; writing it as default lets every path return a creature. The
        // 0.35 alpha and the inverse flag affect the body key alone.
        default: {  // a violet drifter: see-through skin, omnivore jaw, compound eyes, electric organs
            Look look{12, {0.62f, 0.45f, 0.95f, 1}, {0.95f, 0.55f, 0.85f, 1}, {0.9f, 0.8f, 1.0f, 1}, 0.7f, 0.35f, true,
                      10, {0.70f, 0.50f, 0.95f, 1}, {0.40f, 0.20f, 0.60f, 1}, 0.85f, {1.1f, 1.0f, 0.9f, 1.0f, 1.15f, 1.2f}};
            return Build(look, {Placed(14, 0, 1.25f, -90, 1.0f, Mirror::Left, k), Placed(21, 0.3f, 0.95f, -60, 0.9f, Mirror::Mirror, k),
                                Placed(36, 0.35f, 0.2f, 0, 0.7f, Mirror::Mirror, k, -0.5f), Placed(40, 0, -0.35f, 0, 0.8f, Mirror::Left, k, -0.55f),
                                Placed(34, 0.72f, 0.5f, -25, 0.9f, Mirror::Mirror, k), Placed(31, 0.78f, -0.1f, 5, 0.9f, Mirror::Mirror, k),
                                Placed(24, 0, -1.25f, 90, 1.0f, Mirror::Left, k), Placed(27, 0.4f, -0.95f, 60, 0.9f, Mirror::Mirror, k),
                                Placed(20, 0.55f, 0.7f, -40, 0.7f, Mirror::Mirror, k), Placed(8, 0.7f, -0.55f, 30, 0.7f, Mirror::Mirror, k),
                                Placed(17, 0.2f, -0.65f, 40, 0.6f, Mirror::Mirror, k),
                                Placed(38, 0, 0.45f, 0, 0.7f, Mirror::Left, k, -0.55f)});
        }
    }
}

// Each turn of the loop adds one entry that counts as two instances when mirrored and one when
// single. Asking for 5 gives pair, pair, single with ids 1, 2, 3; zero or a negative count gives a
// body without parts.
Creature CreatureWithParts(int instances) {
    Colour white{1, 1, 1, 1};
    MaterialCollectionKey k = Key(2, white, white, white, 1.0f, 0.4f, {0.8f, 1, 1, 1});
    std::vector<ChastParameters> parts;
    int id = 1;
    int made = 0;
    int catalogue = int(ChastiTela::Current().Size());
    for (int n = 0; made < instances; ++n) {
        // A pair is used while at least two instances are missing, so only an odd count ends in a
        // single part, and the total is never overshot.
        bool pair = instances - made >= 2;
        // Steps of 0.37, wrapped below 1, put neighbouring entries far apart along the body: 0,
        // 0.37, 0.74, then 0.11. Height and angle both follow from it, so 0 is y 1.1 pointing up
        // and 0.37 is y 0.286 at -23.4 degrees.
        float along = std::fmod(float(n) * 0.37f, 1.0f);
        float y = 1.1f - 2.2f * along;
        float degrees = -90.0f + 180.0f * along;
        parts.push_back(Placed(id, pair ? 0.6f : 0.0f, y, degrees, 0.8f, pair ? Mirror::Mirror : Mirror::Left, k));
        made += pair ? 2 : 1;
        // Catalogue ids start at 1, so the remainder is taken before adding one: with three kinds
        // the ids run 1, 2, 3, 1.
        id = id % catalogue + 1;
    }
    Look look{3, {0.9f, 0.7f, 0.4f, 1}, {0.6f, 0.3f, 0.2f, 1}, {1, 1, 1, 1}, 0.5f, 0, false, 2, {0.9f, 0.6f, 0.4f, 1}, {0.5f, 0.3f, 0.2f, 1},
              0.8f, {1, 1, 1, 1, 1, 1}};
    return Build(look, std::move(parts));
}

}  // namespace vantrel::content
