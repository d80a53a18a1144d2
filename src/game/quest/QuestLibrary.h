#pragma once

#include "game/data/libraries/DataFileReader.h"
#include "game/data/quests/IQuestLibrary.h"

namespace tw {

class ActionsDataConvertHelper;
class QuestActionsDataFactory;

/// The content of "quests.json".
struct QuestCatalogue : Record {
    std::string dir;
    Ptr<RecompenseHelper> daily_refresh_price;

    TW_RECORD(QuestCatalogue);
};

/// Reads the quest files and turns their action lists into data records. A damaged quest is logged and left out.
class QuestLibrary : public IQuestLibrary {
public:
    static constexpr char LogTag[] = "QuestLibrary";

    QuestLibrary(Ptr<ILog> log, Ptr<IWritableStorage> storage, Ptr<IJsonToDictionary> json);

    /// When the catalogue itself cannot be read, the old quests stay.
    void update() override;
    void update(const Ptr<QuestActionsDataFactory>& factory, const Ptr<ActionsDataConvertHelper>& converter);

    List<std::string> keys() override { return _quests.keys(); }
    Ptr<QuestTemplate> itemById(std::string_view id) override;
    Ptr<QuestTemplate> find(const Delegate<bool(const Ptr<QuestTemplate>&)>& predicate, std::string* key) override;
    int resetCost() const override { return _resetCost; }
    Ptr<QuestTemplate> getQuest(const std::string& questId) override;
    bool containQuest(const std::string& questId) const override { return _quests.contains(questId); }
    List<Ptr<QuestTemplate>> getAllQuests() const override { return _quests.values(); }
    List<Ptr<Requirement>> requirements(GlobalFlags lockingFlag) const override;

private:
    Ptr<QuestTemplate> readQuest(const std::string& path);
    QuestActionLists parseLists(const Json& source, const std::string& idPrefix, const std::string& path);

    Ptr<ILog> _log;
    Ptr<IWritableStorage> _storage;
    DataFileReader _reader;
    Ptr<QuestActionsDataFactory> _factory;
    Ptr<ActionsDataConvertHelper> _converter;
    StringMap<Ptr<QuestTemplate>> _quests;
    int _resetCost = 0;
};

} // namespace tw
