#pragma once
/// The places from which ads are requested. A placement labels the request where it is made; it
/// is not passed on to the ads service.

#include <string_view>

namespace MyFramework::Placements {

constexpr std::string_view BannerInMultiplayer = "BannerInMultiplayer";
constexpr std::string_view BannerInSinglePlayer = "BannerInSinglePlayer";
constexpr std::string_view AdsOnDeathInMultiplayer = "AdsOnDeathInMultiplayer";
constexpr std::string_view SceneChangeAds = "SceneChangeAds";
constexpr std::string_view DoublePoints = "DoublePoints";
constexpr std::string_view DoublePointsInMultiplayer = "DoublePointsInMultiplayer";
constexpr std::string_view FreePoints = "FreePointsNew2";
constexpr std::string_view AdsInCreatureEditor = "AdsInCreatureEditor";
constexpr std::string_view AdsInCreatureLibrary = "AdsInCreatureLibrary";
constexpr std::string_view AdsInReturnToLobbyMultiplayer = "AdsInReturnToLobbyMultiplayer";
constexpr std::string_view ConnectToMultiplayerRoom = "ConnectToMultiplayerRoom";
constexpr std::string_view AdsOnDeathInSinglePlayer = "AdsOnDeathInSinglePlayer";

}  // namespace MyFramework::Placements
