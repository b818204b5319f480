/*
 * Turns the album's JSON into the live album and puts the object that fills it into the scene.
 * Loading resolves each card's name to a kind number through the sea life data, checks that cards
 * and swimmers match both ways, then gathers each sea's kinds from the backgrounds. The data root,
 * coins and backgrounds must be in the context before loading. Building the recorder needs the
 * album pointer that a successful load leaves there.
 */
#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/album/AlbumCatalogue.h"
#include "game/album/CatchRecorder.h"
#include "game/album/FishAlbum.h"
#include "game/events/GameObjectLifecycleEventsCallbacks.h"
#include "game/sealife/BackgroundCatalogue.h"
#include "game/sealife/SeaLifeCatalogue.h"

#include <algorithm>

namespace reelbay {

namespace {

// The album's designer data lives as long as the windows that show it.
class AlbumData : public DataAsset {
public:
    AlbumCatalogue catalogue;
};

// Keeps first-seen order and drops 0, the number the name lookup gives for an unknown name. Adding
// 3, 0, 5, 3 leaves 3, 5.
void AddOnce(std::vector<int>& kinds, int kind) {
    if (kind != 0 && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        kinds.push_back(kind);
}

} // namespace

bool LoadAlbum(SceneContext& context, std::string& error) {
    Engine& engine = context.engine;
    auto& data = engine.Assets().Create<AlbumData>("AlbumData");
    if (!data.catalogue.LoadFromFile(context.dataRoot / "album" / "album.json", &error))
        return false;
    // Local to this function, so nothing that outlives the load may point into it.
    SeaLifeCatalogue sealife;
    if (!sealife.LoadFolder(context.dataRoot / "sealife", &error))
        return false;

    // Fish are looked up first, so a name found in both lists gets the fish's number. The cast
    // gives the returns one type, which the lambda's deduction requires.
    auto kindOf = [&](const std::string& name) {
        if (const auto* fish = sealife.FindFish(name))
            return fish->fishType;
        if (const auto* creature = sealife.FindCreature(name))
            return static_cast<int>(creature->kind);
        return 0;
    };
    FishAlbum& album = engine.Assets().Create<FishAlbum>("FishAlbum");
    album.store = &engine.Store();
    album.playerCoins = context.coins;
    const auto& cards = data.catalogue.Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        const int kind = kindOf(cards[i].kind);
        // The index in the message counts from 0, so the first card is cards[0].
        if (kind == 0) {
            error = "album.json: cards[" + std::to_string(i) + "].kind: no fish or creature named \"" +
                    cards[i].kind + "\" in data/sealife";
            return false;
        }
        album.kinds.push_back({kind, cards[i].kind, cards[i].minLength, cards[i].maxLength, 0, 0});
    }
    // Every kind that swims has its card.
    auto needsCard = [&](const std::string& name, const char* file) {
        // The reverse of the check above: that one finds cards without a swimmer, this one
        // swimmers without a card.
        if (data.catalogue.FindCard(name))
            return true;
        error = std::string("album.json: no card for \"") + name + "\" of " + file;
        return false;
    };
    for (const auto& fish : sealife.Fishes())
        if (!needsCard(fish.name, "fishes.json"))
            return false;
    for (const auto& creature : sealife.Creatures())
        if (!needsCard(creature.name, "creatures.json"))
            return false;

    // A sea's set: every kind in the pools of the levels drawn on its backdrop.
    const auto& seas = data.catalogue.Seas();
    for (size_t i = 0; i < seas.size(); ++i) {
        FishAlbum::Sea sea{seas[i].backdrop, {}, seas[i].reward, false};
        for (const auto& background : context.backgrounds->Backgrounds()) {
            // Only the first backdrop decides the sea. Testing for an empty list first keeps
            // front() from being called on one.
            if (background.backdrops.empty() || background.backdrops.front() != sea.backdrop)
                continue;
            if (const auto* pool = sealife.FindPool(background.fishPool)) {
                // Levels of one sea may share fish, so a name met in several pools still counts
                // once.
                for (const std::string& name : pool->fishes)
                    AddOnce(sea.kinds, kindOf(name));
                for (const std::string& name : pool->secondary)
                    AddOnce(sea.kinds, kindOf(name));
            }
        }
        if (sea.kinds.empty()) {
            error = "album.json: seas[" + std::to_string(i) + "].backdrop: no level is drawn on \"" +
                    sea.backdrop + "\" in backgrounds.json";
            return false;
        }
        // The sea is moved from here, so its backdrop and kinds must not be read after this.
        album.seas.push_back(std::move(sea));
    }
    // Set only once every check has passed: a failed load leaves both pointers as they were.
    context.albumCatalogue = &data.catalogue;
    context.album = &album;
    return true;
}

void BuildCatchRecorder(SceneContext& context, SceneObject& root) {
    Engine& engine = context.engine;
    SceneObject& object = engine.CreateObject("CatchRecorder", &root);
    // The album comes back from the store with the coins, before anything reads it.
    auto& restore = object.AddComponent<GameObjectLifecycleEventsCallbacks>();
    FishAlbum* album = context.album;
    // The lambda holds a copy of the album pointer, so it does not depend on the context when the
    // callback runs.
    restore.onAwake.Add([album] { album->RestoreFromStore(); });
    object.AddComponent<CatchRecorder>().album = album;
}

} // namespace reelbay
