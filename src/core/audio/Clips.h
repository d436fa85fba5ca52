/*
 * Names the clip ids as compile-time constants, so that a misspelt name fails to compile instead
 * of travelling on as an unknown string. The text of each constant equals its own name, and
 * GameAudioSources uses it both as the id and as the clip name. Changing a text therefore also
 * means renaming the sound file.
 */
#pragma once

#include <string>
#include <string_view>

/// The ids that `AudioController::Play` takes. Each is also the name of a file in content/sounds.
namespace vusk::Clips {

// These views point at string literals, which live as long as the program, so they may be stored
// without a copy.
inline constexpr std::string_view MusicTrack01 = "MusicTrack01";
inline constexpr std::string_view DefaultTap = "DefaultTap";
inline constexpr std::string_view DefaultError = "DefaultError";
inline constexpr std::string_view TapUnit = "TapUnit";
inline constexpr std::string_view TapBuilding = "TapBuilding";
inline constexpr std::string_view TapMission = "TapMission";
inline constexpr std::string_view PlaceBuilding = "PlaceBuilding";
inline constexpr std::string_view BuildBuilding = "BuildBuilding";
inline constexpr std::string_view PlaceFlag = "PlaceFlag";
inline constexpr std::string_view StartUnitMedic = "StartUnitMedic";
inline constexpr std::string_view StartUnitFirefighter = "StartUnitFirefighter";
inline constexpr std::string_view StartUnitPolice = "StartUnitPolice";
inline constexpr std::string_view StartUnitEngineer = "StartUnitEngineer";
inline constexpr std::string_view StartHelicopter = "StartHelicopter";
inline constexpr std::string_view StartJet = "StartJet";
inline constexpr std::string_view StartPatrolVehicle = "StartPatrolVehicle";
inline constexpr std::string_view StartPatrolHelicopter = "StartPatrolHelicopter";
inline constexpr std::string_view StartPatrolJet = "StartPatrolJet";
inline constexpr std::string_view NewMission = "NewMission";
inline constexpr std::string_view PrioMission = "PrioMission";
inline constexpr std::string_view StartMission = "StartMission";
inline constexpr std::string_view SolvedMission = "SolvedMission";
inline constexpr std::string_view PrioMissionComplete = "PrioMissionComplete";
inline constexpr std::string_view PrioMissionBeforeEnd = "PrioMissionBeforeEnd";
inline constexpr std::string_view CollectRewardCoins = "CollectRewardCoins";
inline constexpr std::string_view NewHotspot = "NewHotspot";
inline constexpr std::string_view PhoneRinging = "PhoneRinging";
inline constexpr std::string_view CarHorn = "CarHorn";
inline constexpr std::string_view CarToGarage = "CarToGarage";
inline constexpr std::string_view ShopItemBought = "ShopItemBought";
inline constexpr std::string_view CardSwipe = "CardSwipe";
// Woosh builds the texts of these three from a number, so a search for the constants does not find
// those uses. Their texts must stay "Woosh" followed by 1, 2 or 3.
inline constexpr std::string_view Woosh1 = "Woosh1";
inline constexpr std::string_view Woosh2 = "Woosh2";
inline constexpr std::string_view Woosh3 = "Woosh3";
inline constexpr std::string_view WooshRandom = "WooshRandom";
inline constexpr std::string_view ChallengeComplete = "ChallengeComplete";
inline constexpr std::string_view Achievements = "Achievements";

/// The flip of the shell game's card at that position, counted from 1.
inline std::string Woosh(int position) {
    // Position 2 gives "Woosh2". The range is not checked, and only 1 to 3 match a constant above.
    // The result owns its text, so keep the string itself if the id must outlive the expression.
    return "Woosh" + std::to_string(position);
}

}  // namespace vusk::Clips
