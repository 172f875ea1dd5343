// The lobby server as a process on loopback, met by a client written from the wire formats.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <thread>

#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/lobby_tuning.h"
#include "server/lobby/wire_client.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

using namespace std::chrono_literals;
using testing::WireClient;

// The lobby object's and the chat's call tables as the wire numbers them: own calls first, the
// ten built-ins behind them.
constexpr std::uint8_t kLobbyCalls = 14 + 10;
constexpr std::uint8_t kChatCalls = 5 + 10;
// Counted back from the end, so the number follows the table's size: in the lobby's table of 24
// this is method 19.
constexpr std::uint8_t kLastBytePackage = 5;  // from the end of a table
// Method 20 in the lobby's table of 24.
constexpr std::uint8_t kTuningPackage = 4;    // the float package after creation, from the end
constexpr std::uint8_t kChatLine = 1;
constexpr std::uint8_t kPlayerData = 2;
constexpr std::uint8_t kModerationBan = 4;

std::string ServerPath() { return test_support::BuildDir() + "/vantrel-server"; }

// Runs one server for one test, with its own data folder and port. The constructor returns after
// the server's first line, so a test can connect straight away.
class LobbyProcess {
public:
    explicit LobbyProcess(const std::vector<std::string>& more = {"--role", "lobby"})
        : port_(static_cast<std::uint16_t>(test_support::FreeUdpPort())) {
        std::vector<std::string> arguments = {"--data-dir", data_.Path(), "--port", std::to_string(port_)};
        arguments.insert(arguments.end(), more.begin(), more.end());
        process_.emplace(ServerPath(), arguments);
        // A server with rooms first sets up the creatures' looks for its headless world, which
        // takes long in the checked builds on a loaded machine.
        auto line = process_->ReadLine(60s);
        // A constructor cannot use the ASSERT macros, so a bad start is recorded here as a failure
        // and the test runs on.
        EXPECT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
    }
    std::uint16_t Port() const { return port_; }
    test_support::ChildProcess& Process() { return *process_; }

private:
    test_support::ScratchDir data_;
    std::uint16_t port_;
    // Declared after the data folder, so it is destroyed before it and the folder is not removed
    // ahead of the process object.
    std::optional<test_support::ChildProcess> process_;
};

// The same number gives the same id and secret on each call, which lets a test come back as the
// same player, while different numbers give different ids. The secret bytes wrap at 256: for 10
// the first is 310 - 256 = 54.
std::vector<std::uint8_t> Identity(std::uint8_t who) {
    multiplayer::ConnectData data;
    data.userId = {'p', 'l', 'a', 'y', who};
    for (std::size_t i = 0; i < data.secret.size(); ++i) data.secret[i] = static_cast<std::uint8_t>(who * 31 + i);
    return data.ToBytes();
}

/// One decoded record of a server message.
struct Record {
    std::int16_t object = 0;
    // 255 marks a creation; other values index the call table of the object's template.
    std::uint8_t method = 0;
    std::uint8_t prefab = 0;          // creations
    std::vector<std::uint8_t> bytes;  // the first byte-array argument, when the call has one
    std::string text;                 // the second string argument of a chat line
    std::vector<float> tuning;        // the tuning package
};

// Decodes the records of the calls this test expects; anything else stops the decoding.
std::vector<Record> Decode(const std::vector<std::vector<std::uint8_t>>& messages,
                           std::map<std::int16_t, std::uint8_t>& templates) {
    // A call names its object but not its template, so the template is remembered from the
    // creation record, across messages. Callers that decode a client's messages from the beginning
    // again may clear the map first, since the creations refill it.
    std::vector<Record> records;
    for (const auto& message : messages) {
        platform::ByteReader reader(message);
        try {
            while (!reader.AtEnd()) {
                Record r;
                r.object = reader.I16();
                r.method = reader.U8();
                if (r.method == 255) {
                    r.prefab = reader.U8();
                    reader.I16();
                    templates[r.object] = r.prefab;
                    records.push_back(r);
                    continue;
                }
                // A call on an object whose creation was not seen makes at() throw, and the
                // handler below reports the message as undecodable.
                const std::uint8_t prefab = templates.at(r.object);
                // Byte arrays carry a 32-bit count and strings a 16-bit one; mixing the two up
                // would shift everything read after them.
                auto bytes = [&] { return reader.CopyBytes(static_cast<std::size_t>(reader.I32())); };
                auto text = [&] { return std::string(reader.Chars(static_cast<std::size_t>(reader.I16()))); };
                if (prefab == 0 && (r.method == 0 || r.method == kLobbyCalls - kLastBytePackage)) {
                    r.bytes = bytes();
                } else if (prefab == 0 && r.method == kPlayerData) {
                    r.bytes = bytes();
                    // The remaining arguments are not needed but must be consumed, or the next
                    // record would be read from the wrong place.
                    reader.I32();
                    reader.U8();
                    reader.U8();
                    bytes();
                } else if (prefab == 0 && r.method == kLobbyCalls - kTuningPackage) {
                    const auto count = static_cast<std::size_t>(reader.I32());
                    for (std::size_t i = 0; i < count; ++i) r.tuning.push_back(reader.F32());
                } else if (prefab == 1 && r.method == kChatLine) {
                    // The nickname is read and dropped. The line, the sender's id and an array of
                    // four-byte floats follow, in the order ChatCall writes them.
                    text();
                    r.text = text();
                    r.bytes = bytes();
                    reader.Skip(static_cast<std::size_t>(reader.I32()) * 4);
                } else {
                    // Records carry no length, so an unknown call cannot be stepped over. The rest
                    // of this message is given up and decoding goes on with the next one.
                    ADD_FAILURE() << "unexpected call " << int(r.method) << " of template " << int(prefab);
                    break;
                }
                records.push_back(r);
            }
        } catch (const std::exception& error) {
            // Records decoded before the error are kept, and the next message is still tried.
            ADD_FAILURE() << "undecodable server message: " << error.what();
        }
    }
    return records;
}

// Writes one chat line call in the layout Decode reads back. With the line "flip" it is 38 bytes
// long.
std::vector<std::uint8_t> ChatCall(std::int16_t chat, const std::string& line) {
    platform::ByteWriter w;
    w.I16(chat);
    w.U8(kChatLine);
    w.I16(4);
    w.Chars("Nick");
    // The length counts bytes, not characters: a Cyrillic line of 241 characters may be written as
    // 481.
    w.I16(static_cast<std::int16_t>(line.size()));
    w.Chars(line);
    w.I32(3);
    w.Chars("abc");  // a user id the server must not believe
    w.I32(3);
    for (int i = 0; i < 3; ++i) w.F32(0.5f);
    return w.Take();
}

struct Joined {
    std::int16_t lobby = -1;
    std::int16_t chat = -1;
};

// Picks the lobby and chat object ids out of the creation records. An id stays -1 until its
// creation has been seen, which is what the callers' wait loops test.
Joined Objects(const std::vector<Record>& records) {
    Joined joined;
    for (const auto& r : records) {
        if (r.method != 255) continue;
        if (r.prefab == 0) joined.lobby = r.object;
        if (r.prefab == 1) joined.chat = r.object;
    }
    return joined;
}

TEST(LobbyProcess, AnOldProtocolGetsNineZeroAndAProperClientItsLobbyObjectsAndAFragmentedCall) {
    LobbyProcess server;

    WireClient old(server.Port());
    // Protocol 20 is one below the 21 that the accepted clients use, and the refusal must carry
    // its reason as a pair of bytes.
    const auto refused = old.Connect(20, Identity(1));
    EXPECT_FALSE(refused.accepted);
    ASSERT_TRUE(refused.disconnect);
    EXPECT_EQ(*refused.disconnect, (std::pair<std::uint8_t, std::uint8_t>{9, 0}));

    WireClient client(server.Port());
    ASSERT_TRUE(client.Connect(21, Identity(2)).accepted);
    std::map<std::int16_t, std::uint8_t> templates;
    Joined joined;
    // Waits up to five seconds, since both objects are created only after the connection has been
    // accepted.
    for (int i = 0; i < 50 && (joined.lobby < 0 || joined.chat < 0); ++i) {
        client.Pump(100ms);
        joined = Objects(Decode(client.Messages(), templates));
    }
    ASSERT_GE(joined.lobby, 0) << "the lobby object was made on the client";
    ASSERT_GE(joined.chat, 0) << "and its chat";

    // Three long lines in one message come back in one message, too long for one packet. Each is
    // its own text of 241 characters (the cap is 250) in 481 bytes, without a run of one letter;
    // three is what a minute allows of lines this long.
    auto longLine = [](int i) {
        std::string line(1, static_cast<char>('a' + i));
        for (int k = 0; k < 48; ++k) line += "рыбка";
        return line;
    };
    platform::ByteWriter lines;
    // Records simply follow one another in a message. Each of these calls takes 515 bytes, 1545
    // together.
    for (int i = 0; i < 3; ++i) lines.Bytes(ChatCall(joined.chat, longLine(i)));
    client.SendReliable(lines.Data());
    for (int i = 0; i < 50 && client.FragmentedMessages() == 0; ++i) client.Pump(100ms);
    EXPECT_GE(client.FragmentedMessages(), 1);
    // Decoding starts over from the first message, whose creations fill the map again.
    templates.clear();
    int shown = 0;
    for (const auto& r : Decode(client.Messages(), templates)) {
        // The method number alone is not enough, because the lobby object's table has a method 1
        // of its own.
        if (r.method != kChatLine || templates[r.object] != 1) continue;
        ++shown;
        EXPECT_EQ(r.text.size(), 481u);
        EXPECT_EQ(r.bytes, (std::vector<std::uint8_t>{'p', 'l', 'a', 'y', 2})) << "the sender is the id it connected with";
    }
    EXPECT_EQ(shown, 3);

    // Three quiet seconds show that the connection outlives the exchange and give outstanding
    // acknowledgements time to arrive.
    client.Pump(3000ms);
    EXPECT_FALSE(client.State().disconnect) << "still connected after 3 s";
    EXPECT_TRUE(client.AllAcknowledged());
}

TEST(LobbyProcess, TheConfiguredExtraLobbyReachesEveryClientInItsTuningPackage) {
    LobbyProcess server({"--role", "lobby", "--extra-lobby", "127.0.0.5:4"});
    WireClient client(server.Port());
    ASSERT_TRUE(client.Connect(21, Identity(3)).accepted);
    std::map<std::int16_t, std::uint8_t> templates;
    std::vector<float> package;
    for (int i = 0; i < 50 && package.empty(); ++i) {
        client.Pump(100ms);
        templates.clear();
        for (const auto& r : Decode(client.Messages(), templates))
            if (!r.tuning.empty()) package = r.tuning;
    }
    const auto tuning = multiplayer::LobbyTuning::Read(package);
    ASSERT_TRUE(tuning) << package.size() << " values";
    EXPECT_EQ(tuning->address, "127.0.0.5");
    EXPECT_EQ(tuning->slot, 4);
}

TEST(LobbyProcess, AnIdWithoutItsSecretIsRefusedAndTheOwnerStillComesIn) {
    LobbyProcess server;
    WireClient owner(server.Port());
    ASSERT_TRUE(owner.Connect(21, Identity(5)).accepted) << "an unknown id registers with its secret";
    // The owner leaves first, so the refusal below cannot be put down to the id being connected
    // already.
    owner.Disconnect();

    auto forged = Identity(5);
    // Flipping the last byte keeps the length and the id, so the data still parses and only the
    // secret is wrong. That gives {6, 1}, whereas the bare id below does not parse and gives {6,
    // 3}.
    forged.back() ^= 0xFF;
    WireClient impostor(server.Port());
    const auto refused = impostor.Connect(21, forged);
    EXPECT_FALSE(refused.accepted);
    ASSERT_TRUE(refused.disconnect);
    EXPECT_EQ(*refused.disconnect, (std::pair<std::uint8_t, std::uint8_t>{6, 1}));

    const std::vector<std::uint8_t> bare = {'p', 'l', 'a', 'y', 5};  // the raw id alone
    WireClient raw(server.Port());
    const auto malformed = raw.Connect(21, bare);
    ASSERT_TRUE(malformed.disconnect);
    EXPECT_EQ(*malformed.disconnect, (std::pair<std::uint8_t, std::uint8_t>{6, 3}));

    WireClient again(server.Port());
    EXPECT_TRUE(again.Connect(21, Identity(5)).accepted) << "the refusals changed nothing";
}

// A room process hosts rooms for the lobby; killed, it takes only its own rooms down.
TEST(LobbyProcess, ARoomProcessKilledTakesOnlyItsRoomsDown) {
    LobbyProcess server({"--role", "lobby,rooms", "--room-processes", "1"});
    pid_t child = -1;
    for (int i = 0; i < 5 && child < 0; ++i) {
        auto line = server.Process().ReadLine(60s);
        if (!line) break;
        // The text searched for is 13 characters long, so the number starts right behind it, and
        // stoi stops at the first character that is not a digit.
        if (auto at = line->find("room process "); at != std::string::npos) child = std::stoi(line->substr(at + 13));
    }
    // This must stop the test before the kill below: kill with -1 would signal every process the
    // user may signal, and with 0 the test's own process group.
    ASSERT_GT(child, 0) << "the lobby names its room process";

    WireClient client(server.Port());
    ASSERT_TRUE(client.Connect(21, Identity(6)).accepted);
    std::map<std::int16_t, std::uint8_t> templates;
    // Collects the ports that were reported in the given state at any time so far, not just the
    // rooms in that state now, because it decodes the whole message history on each call.
    auto rooms = [&](std::uint8_t state) {
        std::set<std::uint16_t> ports;
        templates.clear();
        for (const auto& r : Decode(client.Messages(), templates)) {
            if (templates[r.object] != 0 || r.method != 0 || r.bytes.size() < 4) continue;
            // The port comes low byte first, then the state: 0x90, 0x1F is port 8080.
            if (r.bytes[2] == state) ports.insert(static_cast<std::uint16_t>(r.bytes[0] | (r.bytes[1] << 8)));
        }
        return ports;
    };
    constexpr std::uint8_t kWaitPlayers = 255, kGameDestroy = 251;
    // The room process sets up its headless world first, which takes long in the checked builds.
    for (int i = 0; i < 600 && rooms(kWaitPlayers).size() < 2; ++i) client.Pump(100ms);
    const auto opened = rooms(kWaitPlayers);
    ASSERT_GE(opened.size(), 2u) << "the room process opened rooms and the lobby told of them";

    ASSERT_EQ(::kill(child, SIGKILL), 0);
    // Room records reach a client one a frame: wait for the end of each room that was open.
    const auto allEnded = [&] { return std::ranges::includes(rooms(kGameDestroy), opened); };
    for (int i = 0; i < 100 && !allEnded(); ++i) client.Pump(100ms);
    const auto ended = rooms(kGameDestroy);
    for (auto port : opened) EXPECT_TRUE(ended.contains(port)) << "room on port " << port << " ended with its process";
    EXPECT_FALSE(client.State().disconnect) << "the lobby's own clients stay";
    WireClient late(server.Port());
    EXPECT_TRUE(late.Connect(21, Identity(7)).accepted);
}

// Hostile datagrams from strangers and from a connected client leave the server answering and
// every other client connected.
TEST(LobbyProcess, TwentyThousandHostileDatagramsLeaveTheOthersConnected) {
    LobbyProcess server;
    WireClient bystander(server.Port());
    ASSERT_TRUE(bystander.Connect(21, Identity(3)).accepted);
    std::map<std::int16_t, std::uint8_t> templates;
    Joined joined;
    for (int i = 0; i < 50 && joined.lobby < 0; ++i) {
        bystander.Pump(100ms);
        joined = Objects(Decode(bystander.Messages(), templates));
    }
    ASSERT_GE(joined.lobby, 0);

    // A fixed seed gives the same sequence of random numbers on each run.
    std::mt19937 random(2026);
    auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
    int sent = 0;
    int hostileConnections = 0;
    while (sent < 20000) {
        WireClient hostile(server.Port());
        // The ids run from 10 to 209 and then repeat, which keeps them clear of the bystander's 3
        // and the late client's 4.
        if (!hostile.Connect(21, Identity(static_cast<std::uint8_t>(10 + hostileConnections % 200)), 2).accepted) {
            // A refused connection counts as one datagram, so the loop ends even if the server
            // turns everyone away.
            ++sent;
            continue;
        }
        ++hostileConnections;
        for (int i = 0; i < 500 && sent < 20000; ++i, ++sent) {
            std::vector<std::uint8_t> datagram;
            switch (random() % 6) {
                case 0: {  // random bytes under any type
                    // At least one byte long, so that the type can be written into the first.
                    datagram.resize(1 + random() % 1500);
                    for (auto& b : datagram) b = byte();
                    datagram[0] = static_cast<std::uint8_t>(random() % 12);
                    hostile.SendRaw(datagram);
                    break;
                }
                case 1: {  // truncated packets of every type
                    datagram = {static_cast<std::uint8_t>(random() % 12)};
                    if (random() % 2) datagram.push_back(byte());
                    hostile.SendRaw(datagram);
                    break;
                }
                case 2: {  // a sealed call with a flipped bit
                    auto call = ChatCall(joined.chat, "flip");
                    // Three header bytes, eight for the seal, then the call from offset 11.
                    std::vector<std::uint8_t> packet(3 + 8 + call.size(), 0);
                    packet[0] = WireClient::kReliable;
                    std::copy(call.begin(), call.end(), packet.begin() + 11);
                    MyFramework::Network::SealSessionPacket(packet, 3);
                    // The bit is flipped after sealing and behind the header, so the packet keeps
                    // its type but its contents no longer match the seal.
                    packet[3 + random() % (packet.size() - 3)] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                    hostile.SendRaw(packet);
                    break;
                }
                case 3: {  // huge counts in a well-sealed call on the bystander's objects and its own
                    platform::ByteWriter w;
                    w.I16(random() % 2 ? joined.lobby : static_cast<std::int16_t>(random() % 8));
                    w.U8(kPlayerData);
                    // Claims 2147483632 bytes, still positive as a signed number, while only 16
                    // follow.
                    w.I32(0x7FFFFFF0);
                    w.Bytes(std::vector<std::uint8_t>(16, 7));
                    hostile.SendReliable(w.Data());
                    break;
                }
                case 4: {  // calls it has no right to: moderation, creations, another's object, a method past the table
                    platform::ByteWriter w;
                    switch (random() % 4) {
                        case 0:
                            w.I16(joined.lobby);
                            w.U8(kModerationBan);
                            w.U8(2);
                            w.I32(365);
                            w.I32(5);
                            // These five bytes are the bystander's own id, Identity(3), so a ban
                            // that took effect would hit the very client checked at the end.
                            w.Chars("play\3");
                            w.I16(1);
                            w.Chars("x");
                            break;
                        case 1:
                            // A creation record, which the server sends to clients, here coming
                            // from a client.
                            w.I16(static_cast<std::int16_t>(random() % 64));
                            w.U8(255);
                            w.U8(0);
                            w.I16(1);
                            break;
                        case 2: w.Bytes(ChatCall(joined.chat, "not your chat")); break;
                        default:
                            w.I16(static_cast<std::int16_t>(random() % 64));
                            // Methods 15 to 214 lie past the chat's table of 15, and from 24 on
                            // past the lobby's as well. They stay below 255, so none turns into a
                            // creation.
                            w.U8(static_cast<std::uint8_t>(kChatCalls + random() % 200));
                            break;
                    }
                    hostile.SendReliable(w.Data());
                    break;
                }
                default: {  // a fragment claiming thousands of parts
                    datagram.assign(7 + 8 + 20, 0);
                    datagram[0] = WireClient::kFragment;
                    datagram[3] = byte();
                    // With the next byte this is 0x7FFF, a claim of 32767 parts backed by a single
                    // fragment of 20 bytes.
                    datagram[5] = 0xFF;
                    datagram[6] = 0x7F;
                    MyFramework::Network::SealSessionPacket(datagram, 7);
                    hostile.SendRaw(datagram);
                    break;
                }
            }
            // Ten times in a full round both clients get to read and answer, so the bystander does
            // not fall silent during the flood.
            if (i % 50 == 0) {
                hostile.Pump(5ms);
                bystander.Pump(5ms);
            }
        }
        hostile.Pump(20ms);
        hostile.Disconnect();
    }
    // Gives a disconnect caused by the last datagrams time to reach the bystander before its state
    // is checked.
    bystander.Pump(1000ms);
    // At 500 datagrams each, 20000 take 40 full connections. Refused attempts also use up the
    // total, so a server that turned most away would fall short of 30.
    EXPECT_GE(hostileConnections, 30) << "the hostile traffic came mostly from inside connections";
    EXPECT_FALSE(bystander.State().disconnect) << "the bystander stays connected";

    WireClient late(server.Port());
    EXPECT_TRUE(late.Connect(21, Identity(4)).accepted) << "the server still answers";
    EXPECT_TRUE(bystander.AllAcknowledged());
}

}  // namespace
}  // namespace vantrel::server
