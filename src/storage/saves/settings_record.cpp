/*
 * Keeps the player's settings in memory beside their stored copies, and carries the server-tuned
 * numbers between the preferences and the classes that use them. The constructor reads everything,
 * and LoadTunedValues hands the tuned numbers to their owners; afterwards each setter changes the
 * member, writes the preference and ends in StoreAndSchedule. The keys of the tuned values are
 * written out in both LoadTunedValues and StoreTunedValues and must stay equal, or a stored value
 * is not found again. Extra lobby addresses have one key per slot and go to both the tuned record
 * and the ping list.
 */
#include "storage/saves/settings_record.h"

#include "framework/text/languages.h"

#include "creature/model/correction_settings.h"
#include "creature/parts/dart_controller.h"
#include "creature/parts/discharge_controller.h"
#include "creature/parts/poison_controller.h"
#include "creature/parts/spike_controller.h"
#include "multiplayer/match/new_monstr_control.h"
#include "net/session/ping_to_servers.h"
#include "platform/log/log_sink.h"
#include "storage/prefs/obfuscated_keys.h"
#include "storage/prefs/player_prefs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vantrel {
namespace {

using MyFramework::MyPlayerPrefs;
using MyFramework::ObfuscatedKeys;

constexpr const char* kSoundKey = "Sound";
constexpr const char* kControlKey = "Control";
constexpr const char* kEnergyKey = "EnergySaving";
constexpr const char* kLanguageKey = "Language";
constexpr const char* kConsentKey = "GDPRAnswer";
// The slot number is appended to this, so slot 0 is stored under "PingToServers.advIp0".
constexpr const char* kAddressKey = "PingToServers.advIp";

// Every method here that writes a preference ends with this call; a new setter needs it as well.
void StoreAndSchedule() { MyPlayerPrefs::ForceSave(0); }

float StoredFloat(const char* key, float current) { return MyPlayerPrefs::GetFloat(key, current); }

/// Appends an extra lobby address to the ping list unless it is listed there already.
void AddToPingList(const std::string& address) {
    auto& known = MyFramework::Network::PingToServers::advIp;
    if (std::ranges::find(known, address) == known.end()) known.push_back(address);
}

}  // namespace

SettingsParam::SettingsParam(const std::string& systemLanguage) {
    graficaP = MyPlayerPrefs::GetInt(ObfuscatedKeys::frtghrtyhghfg, 2);
    // The enum's own number is what is stored, so renumbering Difficulty would change the meaning
    // of existing saves; the default 2 is Medium.
    difficultyP = static_cast<Difficulty>(MyPlayerPrefs::GetInt(ObfuscatedKeys::dfgdfsdsdrfjhykl, 2));
    soundLevelP = MyPlayerPrefs::GetFloat(kSoundKey, 0.5f);
    controllP = MyPlayerPrefs::GetBool(kControlKey, false);
    ekonomP = MyPlayerPrefs::GetBool(kEnergyKey, false);
    // The key's presence, not its value, tells a first run from a later one. The setter in the
    // other branch writes the key, so a later change of the device's language no longer affects
    // the game.
    if (MyPlayerPrefs::HasKey(kLanguageKey)) {
        languageP = MyPlayerPrefs::GetString(kLanguageKey, "en");
    } else {
        language(systemLanguage);
    }
    GDPRP = MyPlayerPrefs::GetBool(kConsentKey, false);
    GDPRP = true;
    GDPRInitP = true;
    LoadTunedValues();
}

// Works in three steps whose order matters: take the owners' present values as defaults, replace
// them with stored ones, then push the result back. Pushing first would overwrite the owners'
// values with those of the record before they had been read.
void SettingsParam::LoadTunedValues() {
    auto& t = tuned_;
    // Each value's default is what its owner holds now.
    const auto& correction = CorrectionSettings::Current();
    t.deltaPositionGlaz = correction.deltaPositionGlaz;
    t.deltaPosition = correction.deltaPosition;
    t.targetCountPartHvost = correction.targetCountPartHvost;
    t.targetCountPart = correction.targetCountPart;
    t.scaleDelta = correction.scaleDelta;
    t.poisonMaxDamage = PoisonController::maxDamage;
    t.dischargeMaxDamage = ElectricalDischargeController::maxDamage;
    t.dartMaxDamage = DartController::maxDamage;
    t.spikeMaxDamage = ShipController::maxDamage;
    t.maxDamageRoActive = multiplayer::NewMonstrControl::maxDamageRoActive;
    t.dischargeRecharge = ElectricalDischargeController::recharge;
    t.dartRecharge = DartController::recharge;
    t.spikeRecharge = ShipController::recharge;
    t.poisonRecharge = PoisonController::recharge;
    // From here on, a key that was never stored leaves the owner's value in place.
    t.deltaPositionGlaz = StoredFloat("CheckCorrectionCreature.deltaPositionGlaz", t.deltaPositionGlaz);
    t.deltaPosition = StoredFloat("CheckCorrectionCreature.deltaPosition", t.deltaPosition);
    t.targetCountPartHvost = MyPlayerPrefs::GetInt(ObfuscatedKeys::sdfgklfddcfj, t.targetCountPartHvost);
    t.targetCountPart = MyPlayerPrefs::GetInt(ObfuscatedKeys::dfdhgkxdxfhjh, t.targetCountPart);
    t.scaleDelta = StoredFloat("CorrectionCreaturePartOfBody.scaleDelta", t.scaleDelta);
    t.poisonMaxDamage = StoredFloat("PoisonController.maxDamage", t.poisonMaxDamage);
    t.dischargeMaxDamage = StoredFloat("ElectricalDischargeController.maxDamage", t.dischargeMaxDamage);
    t.dartMaxDamage = StoredFloat("DartController.maxDamage", t.dartMaxDamage);
    t.spikeMaxDamage = StoredFloat("ShipController.maxDamage", t.spikeMaxDamage);
    t.maxDamageRoActive = StoredFloat("maxDamageRoActive", t.maxDamageRoActive);
    t.dischargeRecharge = MyPlayerPrefs::GetInt(ObfuscatedKeys::dfgdrtgdrtdfcbcvh, t.dischargeRecharge);
    t.dartRecharge = MyPlayerPrefs::GetInt(ObfuscatedKeys::wsgyjxcgfgjk, t.dartRecharge);
    t.spikeRecharge = MyPlayerPrefs::GetInt(ObfuscatedKeys::scdrfdsfgdfg, t.spikeRecharge);
    t.poisonRecharge = MyPlayerPrefs::GetInt(ObfuscatedKeys::drgdfgdfgfd, t.poisonRecharge);
    PushToOwners();
    for (int n = 0; n < kMaxExtraAddresses; ++n) {
        const std::string key = kAddressKey + std::to_string(n);
        // Slots are read in sequence and the first one without a key ends the loop, so slot 2 is
        // reached only when slots 0 and 1 have keys. A slot with unusable text is only skipped,
        // and the ones after it are still read.
        if (!MyPlayerPrefs::HasKey(key)) break;
        std::string address = MyPlayerPrefs::GetString(key, "");
        if (!IsExtraAddress(address)) {
            platform::LogWarning("settings",
                                 "the stored extra lobby address " + std::to_string(n) + " is not one and was skipped");
            continue;
        }
        // The ping list takes its copy first, because the next line may move the text away.
        AddToPingList(address);
        if (std::ranges::find(t.advIp, address) == t.advIp.end()) t.advIp.push_back(std::move(address));
    }
}

// Changes only the owners and stores nothing. LoadTunedValues and StoreTunedValues both call it
// after filling the record, so the game and the record hold the same numbers.
void SettingsParam::PushToOwners() const {
    const auto& t = tuned_;
    auto& correction = CorrectionSettings::Current();  // the anti-stacking check reads these
    correction.deltaPositionGlaz = t.deltaPositionGlaz;
    correction.deltaPosition = t.deltaPosition;
    // The owner keeps these two counts in one byte: 300 becomes 255 here, where a plain cast would
    // give 44. The record and the preferences keep the number as it came.
    correction.targetCountPartHvost = static_cast<std::uint8_t>(std::clamp(t.targetCountPartHvost, 0, 255));
    correction.targetCountPart = static_cast<std::uint8_t>(std::clamp(t.targetCountPart, 0, 255));
    correction.scaleDelta = t.scaleDelta;
    PoisonController::maxDamage = t.poisonMaxDamage;
    ElectricalDischargeController::maxDamage = t.dischargeMaxDamage;
    DartController::maxDamage = t.dartMaxDamage;
    ShipController::maxDamage = t.spikeMaxDamage;
    multiplayer::NewMonstrControl::maxDamageRoActive = t.maxDamageRoActive;
    ElectricalDischargeController::recharge = t.dischargeRecharge;
    DartController::recharge = t.dartRecharge;
    ShipController::recharge = t.spikeRecharge;
    PoisonController::recharge = t.poisonRecharge;
}

bool SettingsParam::IsExtraAddress(const std::string& address) {
    int octets[4] = {-1, -1, -1, -1};
    char tail = 0;
    if (std::sscanf(address.c_str(), "%3d.%3d.%3d.%3d%c", &octets[0], &octets[1], &octets[2], &octets[3], &tail) != 4)
        return false;
    if (address.find_first_not_of("0123456789.") != std::string::npos) return false;
    return octets[0] > 0 && std::ranges::all_of(octets, [](int o) { return o >= 0 && o <= 255; });
}

void SettingsParam::StoreTunedValues(const ServerTunedValues& values, const std::string& address, int slot) {
    // The incoming list of addresses is not used: the record's own list is set aside, the whole
    // record is replaced, and the list is put back.
    auto advIp = std::move(tuned_.advIp);
    tuned_ = values;
    tuned_.advIp = std::move(advIp);
    auto& t = tuned_;
    PushToOwners();
    MyPlayerPrefs::SetFloat("CheckCorrectionCreature.deltaPositionGlaz", t.deltaPositionGlaz);
    MyPlayerPrefs::SetFloat("CheckCorrectionCreature.deltaPosition", t.deltaPosition);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::sdfgklfddcfj, t.targetCountPartHvost);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::dfdhgkxdxfhjh, t.targetCountPart);
    MyPlayerPrefs::SetFloat("CorrectionCreaturePartOfBody.scaleDelta", t.scaleDelta);
    MyPlayerPrefs::SetFloat("PoisonController.maxDamage", t.poisonMaxDamage);
    MyPlayerPrefs::SetFloat("ElectricalDischargeController.maxDamage", t.dischargeMaxDamage);
    MyPlayerPrefs::SetFloat("DartController.maxDamage", t.dartMaxDamage);
    MyPlayerPrefs::SetFloat("ShipController.maxDamage", t.spikeMaxDamage);
    MyPlayerPrefs::SetFloat("maxDamageRoActive", t.maxDamageRoActive);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::dfgdrtgdrtdfcbcvh, t.dischargeRecharge);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::wsgyjxcgfgjk, t.dartRecharge);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::scdrfdsfgdfg, t.spikeRecharge);
    MyPlayerPrefs::SetInt(ObfuscatedKeys::drgdfgdfgfd, t.poisonRecharge);
    // A slot is written only for a valid address that the record does not list yet, so repeating
    // the same address takes no second slot. The slot must be from 0 to 99.
    if (IsExtraAddress(address) && std::ranges::find(t.advIp, address) == t.advIp.end() && slot >= 0 &&
        slot < kMaxExtraAddresses) {
        MyPlayerPrefs::SetString(kAddressKey + std::to_string(slot), address);
        t.advIp.push_back(address);
    }
    // Does not depend on the slot: a valid address whose slot is out of range is still pinged in
    // this run, but is not stored.
    if (IsExtraAddress(address)) AddToPingList(address);
    StoreAndSchedule();
}

void SettingsParam::grafica(int value) {
    graficaP = value;
    MyPlayerPrefs::SetInt(ObfuscatedKeys::frtghrtyhghfg, value);
    StoreAndSchedule();
}

void SettingsParam::difficulty(Difficulty value) {
    difficultyP = value;
    MyPlayerPrefs::SetInt(ObfuscatedKeys::dfgdfsdsdrfjhykl, static_cast<int>(value));
    StoreAndSchedule();
}

void SettingsParam::soundLevel(float value) {
    soundLevelP = value;
    MyPlayerPrefs::SetFloat(kSoundKey, value);
    StoreAndSchedule();
}

void SettingsParam::controll(bool value) {
    controllP = value;
    MyPlayerPrefs::SetBool(kControlKey, value);
    StoreAndSchedule();
}

void SettingsParam::ekonom(bool value) {
    ekonomP = value;
    MyPlayerPrefs::SetBool(kEnergyKey, value);
    StoreAndSchedule();
}

// Corrects on reading and keeps the result in the member, without storing it. The reference points
// to that member, so its text changes with the next language set.
const std::string& SettingsParam::language() {
    languageP = Correction(languageP);
    return languageP;
}

// Takes the code as given; an unknown one is stored unchanged and becomes "en" when the getter is
// called.
void SettingsParam::language(const std::string& value) {
    languageP = value;
    MyPlayerPrefs::SetString(kLanguageKey, value);
    StoreAndSchedule();
}

void SettingsParam::GDPR(bool value) {
    GDPRP = value;
    GDPRInitP = true;
    MyPlayerPrefs::SetBool(kConsentKey, value);
    // Each negative answer also raises a stored counter, from 0 to 1 the first time.
    if (!value) MyPlayerPrefs::SetInt(ObfuscatedKeys::dfghhfgddtdvj, MyPlayerPrefs::GetInt(ObfuscatedKeys::dfghhfgddtdvj, 0) + 1);
    StoreAndSchedule();
}

// Storing either scheme creates the key, false included, so any choice made through the setter
// ends the question.
bool SettingsParam::NeedsControlChoice() { return !MyPlayerPrefs::HasKey(kControlKey); }

std::string SettingsParam::Correction(const std::string& lang) { return MyFramework::Language::Correction(lang); }

std::string SettingsParam::GetSystemLanguage() { return MyFramework::Language::GetSystemLanguage(); }

SettingsParam& Settings() {
    static std::unique_ptr<SettingsParam> settings;
    // The first call does more than build an object: it reads the preferences, may store the
    // language and sets the tuned values of their owners.
    if (!settings) settings = std::make_unique<SettingsParam>(SettingsParam::GetSystemLanguage());
    return *settings;
}

}  // namespace vantrel
