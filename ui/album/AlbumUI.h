#pragma once

#include "engine/core/ComponentRef.h"
#include "ui/framework/UserInterface.h"

#include <string>
#include <vector>

namespace reelbay {

class AlbumCatalogue;
class FishAlbum;
class GameState;
class LanguageSetting;
class MainMenuButtonUIComponent;
class UiLabel;
class UserInterfacesCallStack;

// The fish album, opened from the map: a card for every kind, in the catalogue's order, four
// to a row. A caught kind shows its picture, name, size class, how many were caught and the
// longest; an unseen one a dark silhouette with the "unknown" text. Below, each sea's set
// with how much of it is found and the coins it pays (or that it has paid). Opening it clears
// the map button's dot. Back (or Escape) returns to the map.
class AlbumUI : public UserInterface {
public:
    static constexpr int kCardsPerRow = 4;

    // Designer-set.
    ComponentRef<MainMenuButtonUIComponent> backButton;
    UserInterfacesCallStack* activeUserInterfacesCallStack = nullptr;
    ComponentRef<GameState> gameState;
    FishAlbum* album = nullptr;
    const AlbumCatalogue* catalogue = nullptr;
    const LanguageSetting* language = nullptr;
    std::string bodyName;       // slides in as the window shows
    std::string gridName;       // the cards go here
    std::string seasName;       // the seas' sets go here
    std::string foundLabelName; // found / total
    std::string showAnimationStyleClass;
    std::string unseenStyleClass; // on a card and its parts while its kind is unseen
    std::string seaDoneStyleClass;

    bool IsOpen() const { return isOpen; }
    // Shows the map button's dot while a first catch waits to be seen.
    void UpdateNewCatchDot(UiElement* dot) const;

    void OnBackButtonClick();

protected:
    void Update() override;
    void OnSetVisualElements(UiElement* parent) override;
    void OnShowBeforeDelay(UserInterface* userInterface) override;
    void OnShowAfterDelay(UserInterface* userInterface) override;
    void OnHideBeforeDelay(UserInterface* userInterface) override;
    void OnHideAfterDelay(UserInterface* userInterface) override;

private:
    struct CardView {
        int kind = 0;
        std::vector<UiElement*> parts; // the card and everything on it, for the unseen class
        UiLabel* name = nullptr;
        UiLabel* count = nullptr;
        UiLabel* largest = nullptr;
    };
    struct SeaView {
        UiElement* chip = nullptr;
        UiLabel* name = nullptr;
        UiLabel* reward = nullptr;
    };

    void BuildCards(UiElement* grid);
    void BuildSeas(UiElement* seas);
    void Refresh();

    UiElement* body = nullptr;
    UiLabel* foundLabel = nullptr;
    std::vector<CardView> cards;
    std::vector<SeaView> seaViews;
    bool isOpen = false;
};

} // namespace reelbay
