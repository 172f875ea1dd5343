#include "framework/core/game_constants.h"

namespace MyFramework {
namespace {
GameConstants::Services& TheServices() {
    static GameConstants::Services services;
    return services;
}
}  // namespace

void GameConstants::SetServices(Services services) { TheServices() = std::move(services); }

void GameConstants::PlayPressButtonSound() {
    if (TheServices().playClick) TheServices().playClick();
}

std::string GameConstants::GetLanguage() { return TheServices().language ? TheServices().language() : "en"; }

// The settings record answers true for both consent reads; so do these without one.
bool GameConstants::GetGDPR() { return TheServices().gdpr ? TheServices().gdpr() : true; }

void GameConstants::SetGDPR(bool b) {
    if (TheServices().setGdpr) TheServices().setGdpr(b);
}

bool GameConstants::GetGDPR_Init() { return TheServices().gdprInit ? TheServices().gdprInit() : true; }

}  // namespace MyFramework
