// The vote record a client receives and the vote file the server keeps: any bytes read without
// failing, and a client record that reads is written back byte for byte (to its last whole pair).
#include "multiplayer/social/party_records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel::multiplayer;
    const std::span<const std::uint8_t> bytes(data, size);
    if (auto record = ReadPartyVoteRecord(bytes)) {
        const auto again = WritePartyVoteRecord(*record);
        const std::size_t whole = kVoteRecordHeadBytes +
                                  (size - kVoteRecordHeadBytes) / kVoteRecordPairBytes * kVoteRecordPairBytes;
        if (again.size() != whole || !std::equal(again.begin(), again.end(), bytes.begin())) std::abort();
    }
    if (auto file = ReadPartyVoteFile(bytes)) {
        for (const auto& count : file->counts) {
            if (count.creatureID <= 0 || count.votes <= 0) std::abort();
        }
        WritePartyVoteFile(file->partyID, file->voteVersion, file->voters);
    }
    return 0;
}
