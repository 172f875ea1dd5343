/*
 * Carries one picture from request to receiver across the frames the photo takes. A shared
 * `Delivery` owns a copy of the record and the receiver; the photo callback holds it and composes
 * the picture when the render arrives. The first path to report wins, be it a refused side, a
 * creature that did not start, a composed picture or the release of the last holder, and later
 * reports are ignored.
 */
#include "storage/library/library_picture_render.h"

#include "creature/scene/creature_photo.h"
#include "platform/log/log_sink.h"
#include "storage/library/library_picture.h"
#include "storage/library/picture_codec.h"

#include <memory>

namespace vantrel {
namespace {

/// Hands the outcome to the caller once. If the photo job is dropped without delivering (the
/// render failed and was only logged, or the display creature went away first), the caller
/// still hears of it when the last copy of the delivery goes.
class Delivery {
public:
    Delivery(std::vector<std::uint8_t> record, int side, std::function<void(const CreaturePictureResult&)> done)
        : record(std::move(record)), side(side), done(std::move(done)) {}
    // A copy would carry its own `delivered` flag, and both could then call the receiver.
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ~Delivery() {
        if (!delivered) Deliver({{}, "the creature's picture was not rendered"});
    }

    void Compose(const platform::Image& creature) {
        CreaturePictureResult result;
        try {
            result.picture = MakeCreaturePicture(record, creature, side);
        } catch (const std::exception& error) {
            result.error = error.what();
        }
        Deliver(result);
    }

    // The destructor ends here too, so nothing the receiver throws may leave.
    void Deliver(const CreaturePictureResult& result) noexcept {
        if (delivered) return;
        // Set before the call, so a receiver that throws or leads back here is not called a second
        // time.
        delivered = true;
        try {
            done(result);
        } catch (const std::exception& error) {
            platform::LogError("creature picture", std::string("the picture's receiver failed: ") + error.what());
        } catch (...) {
            platform::LogError("creature picture", "the picture's receiver failed");
        }
    }

private:
    std::vector<std::uint8_t> record;
    int side;
    std::function<void(const CreaturePictureResult&)> done;
    bool delivered = false;
};

}  // namespace

void TakeCreaturePicture(engine::World& world, const Creature& creature, std::span<const std::uint8_t> record, int side,
                         std::function<void(const CreaturePictureResult&)> done) {
    // The record is copied because the caller's span may be gone by the time the render arrives.
    auto delivery = std::make_shared<Delivery>(std::vector<std::uint8_t>(record.begin(), record.end()), side, std::move(done));
    if (side < LibraryPictureFormat::widthNewMin || side > LibraryPictureFormat::widthNewMax) {
        delivery->Deliver({{}, "a creature picture is 880 to 1920 pixels wide"});
        return;
    }
    const bool started = TakeImageCreature(
        world, creature, true, [delivery](const platform::Image& image) { delivery->Compose(image); }, side, side,
        kCreaturePictureViewSize, true);
    if (!started) delivery->Deliver({{}, "the creature could not be built for its picture"});
}

}  // namespace vantrel
