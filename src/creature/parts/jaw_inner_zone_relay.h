#pragma once
/// The relay of a biting mouth's inner zone, the circle right at the mouth: a creature that
/// comes this close is bitten when the jaw next closes. `ChelColEnter2` is the jaw's,
/// `VseyadColEnter2` the omnivore jaw's and `Hobotok2Enter2` the biting trunk's; food is taken
/// by the outer zone alone. The outer zone's relay switches this circle on only while something
/// is within reach. Main thread only.

#include "creature/parts/jaw_zone_relay.h"

namespace vantrel {

class ChelColEnter2 : public engine::Component {
public:
    /// The mouth this zone serves (template).
    engine::Ref<RotActive> rot;
    /// The last contact's object.
    engine::Ref<engine::Object> obj;
    /// The food layers of the mouth (ignored here: the outer zone takes food).
    int myaso = -1;
    int trava = -1;
    /// Set once woken: the zone reacts.
    bool en = false;

    void OnCreated() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    virtual ZoneLayers Layers() const;

private:
    bool IsFoodLayer(int layer) const;
};

/// VseyadColEnter2 ("omnivore collider, enter 2"): the omnivore jaw's inner zone.
class VseyadColEnter2 : public ChelColEnter2 {
protected:
    ZoneLayers Layers() const override;
};

/// Hobotok2Enter2 ("trunk 2, enter 2"): the biting trunk's inner zone.
class Hobotok2Enter2 : public ChelColEnter2 {
protected:
    ZoneLayers Layers() const override;
};

}  // namespace vantrel
