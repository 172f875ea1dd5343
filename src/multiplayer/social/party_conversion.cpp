/*
 * Turns a folder of creature pictures into one compressed party record on disk. ConvertPartyHere
 * parses the command line, resolves the source folder and the target file, lets ReadPartyPictures
 * build the entries and writes the finished record. A picture that fails costs only its own entry
 * and a log line, while an unreadable line, an unusable name or a failed write ends the command
 * with a message for the player.
 */
#include "multiplayer/social/party_conversion.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "creature/model/creature_bytes.h"
#include "creature/model/part_catalogue.h"
#include "framework/core/file_paths.h"
#include "framework/text/byte_converter.h"
#include "platform/files/file_io.h"
#include "platform/log/log_sink.h"
#include "platform/picture/png_codec.h"
#include "storage/library/library_picture.h"

namespace vantrel::multiplayer {
namespace {

constexpr std::string_view kModule = "PartyConversion";

}  // namespace

// The words are views into the caller's text, which must outlive them. Only the blank separates,
// so a tab stays inside its word.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < line.size()) {
        // The minimum turns "not found" into the end of the line. For "a  b" the ends are 1, 2 and
        // 4: the second equals its start and gives no word, so the result is "a" and "b".
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing the end rejects trailing text: "12x" stops at the x and gives nothing. Empty text,
    // a leading plus or blank, and 2147483648 fail as well, while "-5" reads.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<PartyConversionLine> ReadPartyConversionLine(std::string_view line) {
    const auto words = SplitWords(line);
    if (words.size() < 4) return std::nullopt;
    PartyConversionLine read;
    read.name = std::string(words[1]);
    // The last two words are the date and the id, and all between the command and them is the
    // name. In "-convertParty Red Moon DATE 7" there are five words, so i takes only the value 2
    // and the name becomes "Red Moon". A run of blanks inside the name shrinks to one.
    for (std::size_t i = 2; i + 2 < words.size(); ++i) read.name += " " + std::string(words[i]);
    const auto date = ParsePartyDate(words[words.size() - 2]);
    const auto id = ParseInt32(words.back());
    if (!date || !id) return std::nullopt;
    read.date = *date;
    read.partyID = *id;
    return read;
}

std::vector<std::filesystem::path> PartyFolderFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (files.size() >= kMaxPartyFolderFiles) break;
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    // Fixes the order of the party's entries whatever order the file system lists. Names compare
    // as text, so "10 x.png" comes before "9 x.png".
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Parties::Party::CreatureUserData> ReadPartyPictures(const std::filesystem::path& folder) {
    std::vector<Parties::Party::CreatureUserData> entries;
    const auto files = PartyFolderFiles(folder);
    platform::LogInfo(kModule, "dir " + folder.string());
    platform::LogInfo(kModule, "total " + std::to_string(files.size()));
    for (const auto& file : files) {
        const std::string fileName = file.stem().string();
        const auto nameWords = SplitWords(fileName);
        try {
            // "12 abc.png" gives creature id 12 and owner text "abc"; further words are ignored.
            // With fewer than two words the id stays empty and the check below throws, so
            // nameWords[1] is read only when it exists. A bad name is rejected before the file is
            // opened.
            const auto creatureID = nameWords.size() >= 2 ? ParseInt32(nameWords[0]) : std::nullopt;
            if (!creatureID || *creatureID <= 0) throw std::runtime_error("the file name is not \"creature-id owner\"");
            auto owner = MyFramework::MyBitConverter::StringToBytes(nameWords[1]);
            const auto bytes = platform::ReadWholeFile(file, kMaxPartyFileBytes);
            if (!bytes) throw std::runtime_error("the file does not read");
            const auto picture = platform::DecodePng(*bytes);
            // The content decides, not the extension: any file that decodes as PNG passes this
            // step.
            if (!picture) throw std::runtime_error("the file is no PNG picture");
            const auto record = ReadCreaturePicture(*picture, false);
            auto creature = creature_bytes::FromArray(record, 0, false, false, ChastiTela::Current());
            // Logged before the next line, which moves the creature and its owner away.
            platform::LogInfo(kModule, "creature " + creature.name() + " user " + std::string(nameWords[1]));
            entries.emplace_back(std::move(creature), std::move(owner), *creatureID);
        } catch (const std::exception& error) {
            platform::LogWarning(kModule, "party picture " + file.filename().string() + " skipped: " + error.what());
        }
    }
    return entries;
}

std::vector<std::string> ConvertPartyHere(std::string_view line, Parties* held) {
    std::vector<std::string> shown;
    const auto read = ReadPartyConversionLine(line);
    if (!read) {
        shown.emplace_back("-convertParty name date id");
        return shown;
    }
    const std::string id = std::to_string(read->partyID);
    if (held != nullptr) {
        for (auto& party : held->parties) {
            // Only a notice: the conversion goes on and the record is still written. Parties
            // announced without creatures are not reported.
            if (party.partyID == read->partyID && party.countCreature > 0)
                shown.push_back("Party " + id + " was created " + read->name);
        }
    }
    using MyFramework::FilePaths;
    const auto waiting = FilePaths::GetFilesDirectoryDirectory("Party", "Wait");
    const auto folder = waiting ? FilePaths::GetFullPath(*waiting, read->name) : std::nullopt;
    const auto target = FilePaths::GetFilesDirectoryFile("Party", "Converted", read->name + " " + id);
    // A missing waiting folder leaves the source path empty too, so it ends here with the same
    // message.
    if (!folder || !target) {
        platform::LogWarning(kModule, "the party name " + read->name + " cannot be a folder name");
        shown.emplace_back("-convertParty: the party name cannot be a folder name");
        return shown;
    }
    // This constructor draws the version at random, so converting the same folder again normally
    // gives a record of another version. A folder without usable pictures still gives a party,
    // with no entries.
    Parties::Party party(ReadPartyPictures(*folder), read->name, TicksFromDate(read->date), read->partyID);
    if (!platform::WriteFileAtomically(*target, party.ToBytesToSave())) {
        platform::LogWarning(kModule, "the party record " + target->string() + " was not written");
        shown.emplace_back("-convertParty: the party was not written");
        return shown;
    }
    platform::LogInfo(kModule, "party " + id + " " + read->name + " of " + std::to_string(party.countCreature) +
                                   " creatures written to " + target->string());
    // On success the player sees only the notices gathered above, which may be none; the result
    // itself goes to the log.
    return shown;
}

}  // namespace vantrel::multiplayer
