#pragma once
/// `SettingsParam` ("settings parameters"): the player's settings (graphics level, difficulty,
/// volume, control scheme, energy saving, language, privacy answer) and, when it is made, the
/// balance values that the lobby server tunes and the extra server addresses it announced. All of
/// it lives in preference document 0; each setter stores at once and asks for document 0 to be
/// stored. One record per process (`Settings()`); main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

enum class Difficulty : std::uint8_t { Easiest = 0, Easy = 1, Medium = 2, Hard = 3, Hardest = 4 };

/// The values the lobby server tunes, as last stored (defaults: the game's own values). When the
/// record is made and whenever a tuning package is stored, each value goes to its owner: the
/// anti-stacking settings to `CorrectionSettings::Current()`, the damage caps and recharges to the
/// ability controllers, the bite cap to `NewMonstrControl`, the extra addresses to the ping list.
struct ServerTunedValues {
    float deltaPositionGlaz = 0.00025f;
    float deltaPosition = 0.001f;
    std::int32_t targetCountPartHvost = 9;
    std::int32_t targetCountPart = 3;
    float scaleDelta = 0.333f;
    float poisonMaxDamage = 2e8f;
    float dischargeMaxDamage = 5e11f;
    float dartMaxDamage = 5e8f;
    float spikeMaxDamage = 5e8f;
    float maxDamageRoActive = 5e8f;
    std::int32_t dischargeRecharge = 8;
    std::int32_t dartRecharge = 6;
    std::int32_t spikeRecharge = 6;
    std::int32_t poisonRecharge = 10;
    /// Extra server addresses ("a.b.c.d"), at most 100.
    std::vector<std::string> advIp;
};

class SettingsParam {
public:
    static constexpr int kMaxExtraAddresses = 100;

    /// Loads everything from document 0; `systemLanguage` is the device's language code, stored
    /// at once when no language was stored before.
    explicit SettingsParam(const std::string& systemLanguage);

    int grafica() const { return graficaP; }
    void grafica(int value);
    Difficulty difficulty() const { return difficultyP; }
    void difficulty(Difficulty value);
    float soundLevel() const { return soundLevelP; }
    void soundLevel(float value);
    bool controll() const { return controllP; }
    void controll(bool value);
    bool ekonom() const { return ekonomP; }
    void ekonom(bool value);
    /// The language code, corrected to one of the nine the game speaks ("en" otherwise).
    const std::string& language();
    void language(const std::string& value);
    bool GDPR() const { return true; }
    void GDPR(bool value);
    bool GDPRInit() const { return true; }

    /// Whether the control-scheme chooser must still be shown ("Control" never stored).
    static bool NeedsControlChoice();

    const ServerTunedValues& tuned() const { return tuned_; }
    /// Takes the lobby's tuned values (the extra addresses kept), stores each of them and, when
    /// `address` is not empty and not yet listed, the address in its slot; then stores document 0.
    void StoreTunedValues(const ServerTunedValues& values, const std::string& address, int slot);
    /// Whether a text is an extra lobby address: four octets 0-255 joined by ".", the first not 0.
    static bool IsExtraAddress(const std::string& address);

    /// The nine language codes of the game; any other code becomes "en" (see `Language`).
    static std::string Correction(const std::string& lang);
    /// The device's language, corrected (see `Language`).
    static std::string GetSystemLanguage();

private:
    void LoadTunedValues();
    /// Sets the owners' statics from `tuned_`.
    void PushToOwners() const;

    int graficaP = 2;
    Difficulty difficultyP = Difficulty::Medium;
    float soundLevelP = 0.5f;
    bool controllP = false;
    bool ekonomP = false;
    std::string languageP = "en";
    bool GDPRP = false;
    bool GDPRInitP = true;
    ServerTunedValues tuned_;
};

/// The process's settings record, made on first use.
SettingsParam& Settings();

}  // namespace vantrel
