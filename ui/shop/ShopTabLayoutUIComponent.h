#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "ui/menu/CoinFlight.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reelbay {

class GameState;
class LanguageSetting;
class MainMenuButtonUIComponent;
class MoneyBarUIComponent;
class PlayerCoins;
class ShopArrowButtonUIComponent;
class ShopBuyButtonUIComponent;
class ShopItem;
class ShopItemsDataSource;
class ShopPreviewBearSlide;
class SwitchBearSkeletonDataAsset;
class UiElement;
class UiLabel;

// One tab of the shop: pages through its source's items with wrap-around, shows each on the
// preview bear with its name and a row of page dots (one per item, the shown one lit), and
// offers buying, selecting or the selected marker by the item's state. Selecting keeps
// exactly one Selected item in the tab's list.
class ShopTabLayoutUIComponent : public Component {
public:
    // Designer-set.
    std::string containerName;
    ComponentRef<ShopArrowButtonUIComponent> previousItemButton;
    ComponentRef<ShopArrowButtonUIComponent> nextItemButton;
    ComponentRef<ShopBuyButtonUIComponent> shopBuyButton;
    ComponentRef<MainMenuButtonUIComponent> selectButton;
    ComponentRef<MainMenuButtonUIComponent> selectedButton;
    ComponentRef<MoneyBarUIComponent> moneyBar;
    PlayerCoins* playerCoins = nullptr;
    ComponentRef<ShopItemsDataSource> shopItemsDataSource;
    ComponentRef<GameState> gameState;
    const LanguageSetting* language = nullptr; // the item's name in the player's language
    ComponentRef<SwitchBearSkeletonDataAsset> switchBearAnimation;
    // Slides the bear when the arrows page; without it the look changes on the spot.
    ComponentRef<ShopPreviewBearSlide> previewBearSlide;
    std::string itemNameLabelName;
    std::string pageDotsName; // the row that gets one dot per item
    std::string pageDotStyleClass;
    std::string pageDotActiveStyleClass;
    // A purchase: coins fly out of the money bar to the bear in this layer, and the bear gets
    // this particle burst and a bounce.
    std::string coinsLayerName;
    std::string purchaseBurstEffect = "ui_shop_burst";

    // Run-time.
    std::vector<ShopItem*> shopItems;
    int32_t selectedPurchaseItemIndex = 0;
    UiElement* container = nullptr;
    UiLabel* itemNameLabel = nullptr;
    UiElement* pageDots = nullptr;
    UiElement* coinsLayer = nullptr;

    void SetVisualElements(UiElement* parent);
    // Fetches the items anew and displays the Selected one.
    void Show();
    void Hide();
    void SetDisplayStyleFlex();
    void SetDisplayStyleNone();
    void SetShopItems(std::vector<ShopItem*> items);

    void SwitchToPurchaseItemWith(int32_t index);
    void SwitchToSelectedPurchaseItem();
    void SwitchToNextPurchaseItem();
    void SwitchToPreviousPurchaseItem();
    void UpdateTabLayout(const ShopItem& selectedItem);

    void TryToBuyCurrentPurchaseItem();
    void TryToSelectCurrentPurchaseItem();
    void UnselectAllPurchaseItemsExcept(const ShopItem* selectedItem);

    // The item on display; null while the list is empty.
    ShopItem* CurrentItem() const;

protected:
    void Awake() override;

private:
    // `slide`: -1 or +1 pages with the bear sliding that way out; 0 shows the item at once.
    void DisplayCurrent(int slide);
    void MakePageDots();

    void CelebratePurchase(const ShopItem& item);

    CoinFlight coinFlight;
};

} // namespace reelbay
