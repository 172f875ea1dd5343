/*
 * Keeps a room stocked with bots: the loop begun by StartPool makes at most one bot per pass until
 * the records reach maxBot, and on the other passes Walk retires expired bots and offers idle ones
 * a place. A new bot gets its room data, is generated, and goes to AddBot, which picks between
 * botsUse and botsFree. Lifetimes sit apart in records_, so a bot keeps its record while it moves
 * between those lists.
 */
#include "multiplayer/match/bots_pool.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/checked_conversion.h"
#include "framework/core/platform_random.h"
#include "multiplayer/lobby/session_templates.h"
#include "multiplayer/match/bots_multiplayer_bot.h"
#include "net/session/server.h"
#include "platform/log/log_sink.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::PlatformRandom;

constexpr const char* kModule = "match bots";
constexpr double kLoopPause = 1.0;
constexpr std::uint32_t kMinute = 60000;
constexpr float kSeedRange = 10000.0f;

void Forget(std::vector<engine::Ref<MultiplayerBot>>& list, const MultiplayerBot& bot) {
    std::erase_if(list, [&bot](const engine::Ref<MultiplayerBot>& ref) { return !ref || ref.TryGet() == &bot; });
}

}  // namespace

void BotsPool::StartPool() {
    // partyRoom and roomName must be set before this call. With maxBot at 0 the loop still runs,
    // but has no records to walk.
    if (partyRoom && !PeaceRoom()) maxBot = 0;
    StartTask(BotCreateLoop());
}

std::int32_t BotsPool::DrawLevel() const {
    // The upper bound of Range is exclusive, hence top + 1. A minimum above the capped top is
    // lowered to it: a band of 60 to 255 gives low 50 and top 50, so level 50.
    const std::int32_t top = std::min(maxLevel, kHighestLevel);
    const std::int32_t low = std::min(minLevel, top);
    std::int32_t level = PlatformRandom::Range(low, top + 1);
    level = std::min(level, kHighestLevel);
    return level < 2 ? 1 : level;
}

MultiplayerBot* BotsPool::CreateBot() {
    MyFramework::Network::Server* session = server.TryGet();
    const auto index = std::uint8_t(RoomTemplate::MultiplayerBot);
    if (!session || index >= session->networkObjects.size() || !session->networkObjects[index].objectPrefab) {
        platform::LogWarning(kModule, "the room has no bot template");
        return nullptr;
    }
    auto* bot = dynamic_cast<MultiplayerBot*>(session->Instantiate(index, nullptr, 0));
    if (!bot) return nullptr;
    // Taken before the generation, which can remove the object; the raw pointer could not show
    // that afterwards.
    engine::Ref<MultiplayerBot> ref(bot);
    bot->GetObject().SetName("Bot0");
    bot->pool = engine::Ref<BotsPool>(this);
    bot->food = food;
    bot->field = field;
    bot->peace = PeaceRoom();
    const float start = field.FreePosition(GetWorld()).x;
    bot->GetObject().transform.SetPosition({start, field.centre.y, 0.0f});
    const std::int32_t level = DrawLevel();
    const std::int32_t seed = MyFramework::TruncateToInt32(PlatformRandom::Value() * kSeedRange);
    bot->CreateBotForce(seed, level);
    if (!ref || ref->destoyed) return nullptr;  // the generation failed and removed it
    AddBot(*bot);
    return bot;
}

void BotsPool::AddBot(MultiplayerBot& bot) {
    // Leaving both lists first prevents a double entry and keeps a returning bot out of the count
    // below.
    Forget(botsFree, bot);
    Forget(botsUse, bot);
    const std::int32_t players = playerCount ? std::int32_t(playerCount()) : 0;
    engine::Ref<MultiplayerBot> ref(&bot);
    // Tested on entry only. The signed cast matters when players outnumber maxBot: the right side
    // turns negative and no bot enters, whereas an unsigned comparison would admit them.
    if (players > 0 && std::int32_t(botsUse.size()) <= maxBot - players) {
        botsUse.push_back(ref);
        bot.Respaun();
        bot.SetActive(true);
    } else {
        bot.SetActive(false);
        botsFree.push_back(ref);
    }
}

void BotsPool::Walk() {
    MyFramework::Network::Server* session = server.TryGet();
    if (!session) return;
    const std::uint32_t now = session->RealtimeMilliseconds();
    // Runs backwards so that erasing an entry shifts only those already visited.
    for (std::size_t i = records_.size(); i-- > 0;) {
        BotCreateTime& record = records_[i];
        MultiplayerBot* bot = record.obj.TryGet();
        if (!bot || bot->destoyed) {
            records_.erase(records_.begin() + std::ptrdiff_t(i));
            continue;
        }
        // Unsigned subtraction stays right when the millisecond counter wraps. The record is not
        // erased here; a later walk drops it once the bot is gone, and only then can a replacement
        // be made.
        if (now - record.startTime > record.timeInterval) {
            Forget(botsFree, *bot);
            Forget(botsUse, *bot);
            session->DestroyObject(*bot);
        }
    }
    // Gone bots must leave botsUse before the count below, or they would hold places in play.
    std::erase_if(botsFree, [](const engine::Ref<MultiplayerBot>& ref) { return !ref || ref->destoyed; });
    std::erase_if(botsUse, [](const engine::Ref<MultiplayerBot>& ref) { return !ref || ref->destoyed; });
    // Idle bots join once the room has players.
    const std::int32_t players = playerCount ? std::int32_t(playerCount()) : 0;
    // AddBot applies the same test, so a live bot at the front moves to botsUse and the list
    // shrinks.
    while (!botsFree.empty() && players > 0 && std::int32_t(botsUse.size()) <= maxBot - players) {
        if (MultiplayerBot* bot = botsFree.front().TryGet()) AddBot(*bot);
    }
}

engine::Task BotsPool::BotCreateLoop() {
    while (true) {
        MyFramework::Network::Server* session = server.TryGet();
        if (!session) co_return;
        if (std::int32_t(records_.size()) < maxBot) {
            if (MultiplayerBot* bot = CreateBot()) {
                const auto minutes = std::uint32_t(PlatformRandom::Range(kShortestMinutes, kLongestMinutes));
                records_.push_back({engine::Ref<MultiplayerBot>(bot), session->RealtimeMilliseconds(), minutes * kMinute});
            }
        } else {
            Walk();
        }
        co_await engine::RealSeconds(kLoopPause);
    }
}

}  // namespace vantrel::multiplayer
