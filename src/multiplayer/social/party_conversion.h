#pragma once
/// "-convertParty NAME DATE ID": the tool that turns a folder of creature pictures into a party.
/// The pictures lie in "Party/Wait/NAME" of the data folder, one a creature, each named
/// "<creature id> <owner id in base 62>.png" and holding the creature's record in its pixels.
/// The lobby server runs it on its own folder (operators, into its store); the game runs it on
/// the player's folder before the line goes on to the server, and writes the party record to
/// "Party/Converted/NAME ID", where a server started on that folder imports it. Main thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "multiplayer/social/parties.h"
#include "multiplayer/social/party_records.h"

namespace vantrel::multiplayer {

/// The words of a "-convertParty" line: the name (its words joined by blanks), date and id.
struct PartyConversionLine {
    std::string name;
    PartyDate date;
    std::int32_t partyID = 0;
};

/// The words of a command line, split at blanks; runs of blanks part words and give no empty ones.
std::vector<std::string_view> SplitWords(std::string_view line);

/// The whole text read as a decimal 32-bit number; nothing when any of it does not read or it overflows.
std::optional<std::int32_t> ParseInt32(std::string_view text);

/// The line's parts; nothing when it has fewer than four words or the date or id does not read.
std::optional<PartyConversionLine> ReadPartyConversionLine(std::string_view line);

/// The regular files of a folder sorted by name, at most `kMaxPartyFolderFiles`.
std::vector<std::filesystem::path> PartyFolderFiles(const std::filesystem::path& folder);
inline constexpr std::size_t kMaxPartyFolderFiles = 1000;
/// The largest party file or picture read.
inline constexpr std::size_t kMaxPartyFileBytes = std::size_t{32} * 1024 * 1024;

/// The party entries of a folder of pictures; a file that does not read as one is logged and
/// skipped, and a folder that cannot be listed gives none.
std::vector<Parties::Party::CreatureUserData> ReadPartyPictures(const std::filesystem::path& folder);

/// The game's side of the command: the lines to show the player. Parties of `held` with the same
/// id and creatures are named first ("Party ID was created NAME"); a party is then built from the
/// player's folder and its record written under "Party/Converted".
std::vector<std::string> ConvertPartyHere(std::string_view line, Parties* held);

}  // namespace vantrel::multiplayer
