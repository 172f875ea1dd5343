/*
 * Converts the lobby's flat float package to and from a LobbyTuning and puts a received one into
 * effect. Read and Write share one layout by index (0-4 and 8-16 the tuned values, 5-7 the effect
 * caps, 17 the slot, 18-21 the address octets), so a position changed in one must change in the
 * other. A received package goes through Read, which refuses or converts it, and then Apply, which
 * sets the three static effect caps and passes the remaining values to the settings record.
 * Current collects the same values from those two places.
 */
#include "multiplayer/lobby/lobby_tuning.h"

#include <algorithm>
#include <cmath>

#include "creature/parts/discharge_controller.h"
#include "creature/parts/passive_damage.h"
#include "creature/parts/poison_controller.h"
#include "net/session/ping_to_servers.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {
namespace {

std::int32_t Rounded(float value, double lo, double hi) {
    // Clamped first: a value past the int32 range has no defined conversion.
    return static_cast<std::int32_t>(std::nearbyint(std::clamp<double>(value, lo, hi)));
}
// The bounds are doubles because 2147483647 has no exact float; as a float it would become
// 2147483648, one past the range.
std::int32_t RoundedInt(float value) { return Rounded(value, -2147483648.0, 2147483647.0); }

// Exact comparison, field by field. A field added to ServerTunedValues must be added here too, or
// a change in it alone would not make Apply store anything. The effect caps and the address are
// left out because Apply handles them itself.
bool SameValues(const ServerTunedValues& a, const ServerTunedValues& b) {
    return a.deltaPositionGlaz == b.deltaPositionGlaz && a.deltaPosition == b.deltaPosition &&
           a.targetCountPartHvost == b.targetCountPartHvost && a.targetCountPart == b.targetCountPart &&
           a.scaleDelta == b.scaleDelta && a.poisonMaxDamage == b.poisonMaxDamage &&
           a.dischargeMaxDamage == b.dischargeMaxDamage && a.dartMaxDamage == b.dartMaxDamage &&
           a.spikeMaxDamage == b.spikeMaxDamage && a.maxDamageRoActive == b.maxDamageRoActive &&
           a.dischargeRecharge == b.dischargeRecharge && a.dartRecharge == b.dartRecharge && a.spikeRecharge == b.spikeRecharge &&
           a.poisonRecharge == b.poisonRecharge;
}

}  // namespace

std::optional<LobbyTuning> LobbyTuning::Read(std::span<const float> d) {
    // Both tests come before any element is read: the size makes the fixed indexes below valid,
    // and finiteness is what Rounded relies on.
    if (d.size() != kValues || !std::ranges::all_of(d, [](float v) { return std::isfinite(v); })) {
        platform::LogWarning(
            "lobby", "a tuning package of " + std::to_string(d.size()) + " values that are not 22 finite ones was dropped");
        return std::nullopt;
    }
    LobbyTuning t;
    auto& v = t.values;
    v.deltaPositionGlaz = d[0];
    v.deltaPosition = d[1];
    // The part counts are pulled into 0-255 and do not cause a refusal: 300 becomes 255 and -4
    // becomes 0.
    v.targetCountPartHvost = Rounded(d[2], 0, 255);
    v.targetCountPart = Rounded(d[3], 0, 255);
    v.scaleDelta = d[4];
    t.poisonEffects = RoundedInt(d[5]);
    t.dischargeEffects = RoundedInt(d[6]);
    t.passiveEffects = RoundedInt(d[7]);
    v.poisonMaxDamage = d[8];
    v.dischargeMaxDamage = d[9];
    v.dartMaxDamage = d[10];
    v.spikeMaxDamage = d[11];
    v.maxDamageRoActive = d[12];
    v.dischargeRecharge = RoundedInt(d[13]);
    v.dartRecharge = RoundedInt(d[14]);
    v.spikeRecharge = RoundedInt(d[15]);
    v.poisonRecharge = RoundedInt(d[16]);
    // A slot out of range moves to the nearest valid one, so it always stays below
    // kMaxExtraAddresses.
    t.slot = Rounded(d[17], 0, SettingsParam::kMaxExtraAddresses - 1);
    std::array<std::int32_t, 4> octets{};
    bool valid = true;
    // The octets are not clamped to 0-255 but tested after rounding, so a bad one cannot turn into
    // a different address. With 10, 0, 0, 300 the address stays empty while the rest of the
    // package is still used.
    for (std::size_t i = 0; i < 4; ++i) {
        octets[i] = RoundedInt(d[18 + i]);
        valid = valid && octets[i] >= 0 && octets[i] <= 255;
    }
    // A first octet of 0 is how Write marks a package without an address.
    if (valid && octets[0] != 0) {
        t.address = std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) + "." +
                    std::to_string(octets[3]);
    }
    return t;
}

// The five trailing zeros are the slot and the four octets, which stay 0 unless an address is
// parsed below. The list must keep the order Read expects and hold kValues elements, or Read
// refuses the package.
std::vector<float> LobbyTuning::Write(const ServerTunedValues& v, std::int32_t poisonEffects, std::int32_t dischargeEffects,
                                      std::int32_t passiveEffects, const std::string& address, std::int32_t slot) {
    std::vector<float> d = {v.deltaPositionGlaz,
                            v.deltaPosition,
                            static_cast<float>(v.targetCountPartHvost),
                            static_cast<float>(v.targetCountPart),
                            v.scaleDelta,
                            static_cast<float>(poisonEffects),
                            static_cast<float>(dischargeEffects),
                            static_cast<float>(passiveEffects),
                            v.poisonMaxDamage,
                            v.dischargeMaxDamage,
                            v.dartMaxDamage,
                            v.spikeMaxDamage,
                            v.maxDamageRoActive,
                            static_cast<float>(v.dischargeRecharge),
                            static_cast<float>(v.dartRecharge),
                            static_cast<float>(v.spikeRecharge),
                            static_cast<float>(v.poisonRecharge),
                            0,
                            0,
                            0,
                            0,
                            0};
    int octets[4] = {0, 0, 0, 0};
    // The octets are copied only when all four numbers were read. A text such as "12.5.6" yields
    // three, so slot and octets stay 0 and the reader finds no address.
    if (!address.empty() && std::sscanf(address.c_str(), "%d.%d.%d.%d", &octets[0], &octets[1], &octets[2], &octets[3]) == 4) {
        d[17] = static_cast<float>(slot);
        for (std::size_t i = 0; i < 4; ++i) d[18 + i] = static_cast<float>(octets[i]);
    }
    return d;
}

// Address and slot keep their defaults, so the result names no extra address even when the ping
// list holds some.
LobbyTuning LobbyTuning::Current() {
    LobbyTuning t;
    t.values = Settings().tuned();
    t.poisonEffects = PoisonController::maxCountActiveOnClient;
    t.dischargeEffects = ElectricalDischargeController::maxCountActiveOnClient;
    t.passiveEffects = PassiveDamage::maxCountActiveOnClient;
    return t;
}

// The caps are written before the comparison, so they take effect even when the answer is false.
bool LobbyTuning::Apply(const LobbyTuning& tuning) {
    PoisonController::maxCountActiveOnClient = tuning.poisonEffects;
    ElectricalDischargeController::maxCountActiveOnClient = tuning.dischargeEffects;
    PassiveDamage::maxCountActiveOnClient = tuning.passiveEffects;
    auto& known = MyFramework::Network::PingToServers::advIp;
    // An address counts as new only if it is not empty and not yet in the ping list; receiving the
    // same package again therefore stores nothing.
    const bool newAddress = !tuning.address.empty() && std::ranges::find(known, tuning.address) == known.end();
    // The slot is not compared: a package that differs only in its slot, with an address already
    // known, is not stored.
    if (SameValues(tuning.values, Settings().tuned()) && !newAddress) return false;
    // Storing sets every owner's static and appends a new address to the ping list.
    Settings().StoreTunedValues(tuning.values, newAddress ? tuning.address : std::string(), tuning.slot);
    return true;
}

}  // namespace vantrel::multiplayer
