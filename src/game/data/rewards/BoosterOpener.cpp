#include "game/data/rewards/BoosterOpener.h"

#include "game/core/ioc/TheGame.h"
#include "game/core/log/ILog.h"
#include "game/data/libraries/ISimpleLibrary.h"
#include "game/data/model/IPlayerState.h"
#include "game/data/player/GOPlayerExtension.h"
#include "game/data/rewards/IBoosterScreenModel.h"
#include "game/data/rewards/IRecompenseAccruer.h"
#include "game/data/store/Booster.h"
#include "game/gui/core/IGameEffects.h"

namespace tw {
namespace {

/// A server may add any count of a booster, and each unit is one request and one chest on the screen: more than this
/// in one batch would flood the server and hold the game for minutes. The rest stay in the inventory, where the next
/// start finds them.
constexpr int kMostBoostersAtOnce = 100;

Ptr<Booster> boosterNamed(const std::string& name) {
    return service<ISimpleLibrary<Booster>>()->itemById(name);
}

/// One name for each unit, up to the most a batch opens. A reward's gear and consumables lie in the same table, and
/// cannot be opened.
List<std::string> boosterUnits(const StringMap<int>& inventory, ILog& log) {
    List<std::string> names;
    std::int64_t total = 0;
    for (const auto& [name, count] : inventory) {
        if (count > 0 && boosterNamed(name)) {
            total += count;
            names.insert(names.end(), std::min(count, kMostBoostersAtOnce - names.count()), name);
        }
    }
    if (total > names.count()) {
        log.LogErrorFormat(IRecompenseAccruer::LogTag,
                           "{0} boosters came at once: {1} are opened, and the rest stay in the inventory", total,
                           names.count());
    }
    return names;
}

} // namespace

BoosterOpener::BoosterOpener(Ptr<ILog> log, Ptr<IBoosterScreenModel> boosterScreenModel, Ptr<IGameEffects> gameEffects,
                             Ptr<IPlayerState> playerState)
    : _log(std::move(log)),
      _boosterScreenModel(std::move(boosterScreenModel)),
      _gameEffects(std::move(gameEffects)),
      _playerState(std::move(playerState)) {}

void BoosterOpener::processBoosters(const StringMap<int>& inventory, bool blockInput, OnDone onDone) {
    const bool busy = _boostersLeft > 0 || _blockProcessTillMessageDispatch;
    const List<std::string> names = busy ? List<std::string>() : boosterUnits(inventory, *_log);
    if (names.empty()) {
        onDone({});
        return;
    }
    if (blockInput) {
        _gameEffects->blockInput(true, false, BlockSender::BoosterScreen);
    }
    _blockProcessTillMessageDispatch = true;
    _boostersLeft = names.count();
    _onDone = std::move(onDone);
    for (const std::string& name : names) {
        process(name);
    }
}

void BoosterOpener::process(const std::string& name) {
    if (takeMark(name)) {
        finishOne(nullptr);
        return;
    }
    const bool afterTutorial =
        GOPlayerExtension::getGlobalFlag(_playerState->state(), GlobalFlags::boosters_open_after_tutorial);
    if (afterTutorial && boosterNamed(name)->type == BoosterTypes::hero) {
        finishOne(_boosterScreenModel->getBoosterWrapper(name));
        return;
    }
    const auto onError = [this](const std::string& error) {
        _log->LogError(IRecompenseAccruer::LogTag, error);
        finishOne(nullptr);
    };
    _boosterScreenModel->openBooster(name, bindWeak(this, &BoosterOpener::finishOne), bindWeak(this, onError));
}

void BoosterOpener::finishOne(const Ptr<BoosterWrapper>& booster) {
    if (booster) {
        _processedBoosters.push_back(booster);
    }
    if (--_boostersLeft == 0) {
        std::exchange(_onDone, {})(std::exchange(_processedBoosters, {}));
    }
}

bool BoosterOpener::takeMark(const std::string& name) {
    if (!_ignoreBoosters.contains(name)) {
        return false;
    }
    if (--_ignoreBoosters[name] == 0) {
        _ignoreBoosters.erase(name);
    }
    return true;
}

} // namespace tw
