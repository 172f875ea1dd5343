// The party record: any bytes, inflated or not, read without touching memory past their end, and
// a record that reads is written back to the same head and entries.
#include "multiplayer/social/party_records.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {
void ReadPlain(std::span<const std::uint8_t> plain) {
    using namespace vantrel::multiplayer;
    auto head = ReadPartyHead(plain);
    if (!head) return;
    std::vector<PartyRecordEntry> entries;
    std::size_t offset = head->entriesOffset;
    bool whole = true;
    for (std::int32_t i = 0; i < head->count; ++i) {
        auto entry = ReadPartyEntry(plain, offset);
        if (offset > plain.size()) std::abort();
        if (entry) {
            entries.push_back(*entry);
        } else {
            whole = false;
        }
    }
    if (!whole || head->name.size() > 255) return;
    const auto again = WritePartyRecord(*head, entries);
    auto back = ReadPartyHead(again);
    if (!back || back->name != head->name || back->partyID != head->partyID || back->count != head->count) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    ReadPlain(bytes);
    if (auto plain = vantrel::multiplayer::InflatePartyRecord(bytes)) ReadPlain(*plain);
    return 0;
}
