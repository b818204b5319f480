/*
 * Drives one tab of the shop: it pages through a list of items and offers to buy or select the one
 * on show. selectedPurchaseItemIndex is the shared state; the paging methods change it and then
 * call DisplayCurrent, which brings the bear, name, dots and buttons into line. Buying and
 * selecting act on that same current item and redraw only the buttons through UpdateTabLayout.
 * SetVisualElements must run before Show, and Show loads the items before it picks one.
 */
#include "ui/shop/ShopTabLayoutUIComponent.h"

#include "engine/base/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/effects/Effects.h"
#include "game/session/GameState.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemsDataSource.h"
#include "game/shop/SwitchBearSkeletonDataAsset.h"
#include "game/state/LanguageSetting.h"
#include "game/state/PlayerCoins.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/MoneyBarUIComponent.h"
#include "ui/menu/UiElements.h"
#include "ui/shop/ShopArrowButtonUIComponent.h"
#include "ui/shop/ShopBuyButtonUIComponent.h"
#include "ui/shop/ShopPreviewBearSlide.h"

namespace reelbay {

// The bear slide, the bear switcher and gameState are left out here because the code that uses
// them checks for them and does without.
void ShopTabLayoutUIComponent::Awake() {
    Require(previousItemButton, "previousItemButton");
    Require(nextItemButton, "nextItemButton");
    Require(shopBuyButton, "shopBuyButton");
    Require(selectButton, "selectButton");
    Require(selectedButton, "selectedButton");
    Require(moneyBar, "moneyBar");
    Require(shopItemsDataSource, "shopItemsDataSource");
}

void ShopTabLayoutUIComponent::SetVisualElements(UiElement* parent) {
    container = UiElements::Find(parent, containerName, "ShopTabLayoutUIComponent");
    previousItemButton->SetVisualElements(container);
    nextItemButton->SetVisualElements(container);
    shopBuyButton->SetVisualElements(container);
    selectButton->SetVisualElements(container);
    selectedButton->SetVisualElements(container);
    // The name label, the dots and the coin layer are optional: an empty name skips the lookup and
    // leaves the pointer as it was.
    if (!itemNameLabelName.empty())
        itemNameLabel = UiElements::FindLabel(container, itemNameLabelName, "ShopTabLayoutUIComponent");
    if (!pageDotsName.empty())
        pageDots = UiElements::Find(container, pageDotsName, "ShopTabLayoutUIComponent");
    // Searched from parent rather than container, so the layer may lie outside the tab's own
    // panel.
    if (!coinsLayerName.empty())
        coinsLayer = UiElements::Find(parent, coinsLayerName, "ShopTabLayoutUIComponent");
}

void ShopTabLayoutUIComponent::Show() {
    SetShopItems(shopItemsDataSource->GetShopItems());
    SwitchToSelectedPurchaseItem();
    SetDisplayStyleFlex();
}

void ShopTabLayoutUIComponent::Hide() {
    SetDisplayStyleNone();
}

void ShopTabLayoutUIComponent::SetDisplayStyleFlex() {
    UiElements::SetDisplayed(container, true);
}

void ShopTabLayoutUIComponent::SetDisplayStyleNone() {
    UiElements::SetDisplayed(container, false);
}

// The list holds plain pointers and the tab never deletes the items, so they must outlive their
// stay in it. Resetting the index keeps a position in a longer, older list from pointing past the
// end.
void ShopTabLayoutUIComponent::SetShopItems(std::vector<ShopItem*> items) {
    shopItems = std::move(items);
    selectedPurchaseItemIndex = 0;
    MakePageDots();
}

void ShopTabLayoutUIComponent::MakePageDots() {
    if (!pageDots)
        return;
    // The old dots must go first: Show runs this at every opening, and 5 items would otherwise
    // have 10 dots the second time.
    while (!pageDots->Children().empty())
        pageDots->RemoveChild(*pageDots->Children().back());
    for (size_t i = 0; i < shopItems.size(); ++i) {
        auto& dot = pageDots->Add<UiElement>("PageDot" + std::to_string(i));
        UiElements::AddClass(&dot, pageDotStyleClass);
    }
}

// Returns null for an empty list or an index outside it, so callers must check before use.
ShopItem* ShopTabLayoutUIComponent::CurrentItem() const {
    if (selectedPurchaseItemIndex < 0 || selectedPurchaseItemIndex >= static_cast<int32_t>(shopItems.size()))
        return nullptr;
    return shopItems[static_cast<size_t>(selectedPurchaseItemIndex)];
}

// A slide of 0 puts the item on show at once; -1 sends the old bear out to the left and brings the
// new one in from the right, and 1 does the reverse. Without a previewBearSlide the look is
// switched directly, with no movement.
void ShopTabLayoutUIComponent::DisplayCurrent(int slide) {
    ShopItem* item = CurrentItem();
    if (!item) {
        Log::Error("ShopTabLayoutUIComponent: tab \"{}\" has no item at index {} ({} items)", containerName,
                   selectedPurchaseItemIndex, shopItems.size());
        return;
    }
    if (previewBearSlide && slide != 0)
        previewBearSlide->SlideTo(*item, slide);
    else if (previewBearSlide)
        previewBearSlide->ShowAt(*item);
    else if (switchBearAnimation)
        switchBearAnimation->SwitchTo(*item);
    UiElements::SetText(itemNameLabel,
                        language->Texts().TextOr("shop.item." + item->AssetName(), item->DisplayName()));
    if (pageDots && !pageDotActiveStyleClass.empty()) {
        int32_t index = 0;
        // The dots were made in item order, so a dot's position among the children equals its
        // item's index. Each dot is set on or off, which also clears the one active before.
        for (const auto& dot : pageDots->Children())
            dot->EnableInClassList(pageDotActiveStyleClass, index++ == selectedPurchaseItemIndex);
    }
    UpdateTabLayout(*item);
}

void ShopTabLayoutUIComponent::SwitchToPurchaseItemWith(int32_t index) {
    selectedPurchaseItemIndex = index;
    DisplayCurrent(0);
}

void ShopTabLayoutUIComponent::SwitchToSelectedPurchaseItem() {
    // Stays 0 if nothing in this tab is selected, so the tab then opens on its first item.
    int32_t index = 0;
    for (size_t i = 0; i < shopItems.size(); ++i) {
        if (shopItems[i]->State() == ShopItemState::Selected) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    SwitchToPurchaseItemWith(index);
}

void ShopTabLayoutUIComponent::SwitchToNextPurchaseItem() {
    const auto count = static_cast<int32_t>(shopItems.size());
    // Wraps around: with 4 items, index 3 becomes 4 and then 0. An empty list also gives 0, which
    // DisplayCurrent logs and leaves.
    if (++selectedPurchaseItemIndex >= count)
        selectedPurchaseItemIndex = 0;
    DisplayCurrent(-1); // the next bear comes in from the right
}

void ShopTabLayoutUIComponent::SwitchToPreviousPurchaseItem() {
    const auto count = static_cast<int32_t>(shopItems.size());
    // With 4 items, index 0 becomes -1 and then 3. With none it stays -1, which CurrentItem
    // rejects.
    if (--selectedPurchaseItemIndex < 0)
        selectedPurchaseItemIndex = count - 1;
    DisplayCurrent(1);
}

// Shows exactly one of the three buttons for the item's state and brings it to the front. A new
// state needs its own case that sets all three, or the buttons keep the look of the item before.
void ShopTabLayoutUIComponent::UpdateTabLayout(const ShopItem& selectedItem) {
    switch (selectedItem.State()) {
    case ShopItemState::NotPurchased:
        shopBuyButton->SetDisplayStyleFlex();
        shopBuyButton->UpdateLabel(selectedItem);
        // A balance equal to the price is enough. Without playerCoins the button keeps its normal
        // look.
        shopBuyButton->SetAffordable(!playerCoins || playerCoins->Coins() >= selectedItem.Price());
        shopBuyButton->ContainerBringToFront();
        selectButton->SetDisplayStyleNone();
        selectedButton->SetDisplayStyleNone();
        break;
    case ShopItemState::NotSelected:
        shopBuyButton->SetDisplayStyleNone();
        selectButton->SetDisplayStyleFlex();
        selectButton->ContainerBringToFront();
        selectedButton->SetDisplayStyleNone();
        break;
    case ShopItemState::Selected:
        shopBuyButton->SetDisplayStyleNone();
        selectButton->SetDisplayStyleNone();
        selectedButton->SetDisplayStyleFlex();
        selectedButton->ContainerBringToFront();
        break;
    }
}

void ShopTabLayoutUIComponent::TryToBuyCurrentPurchaseItem() {
    ShopItem* item = CurrentItem();
    // The buy button is offered for items not owned yet; a late click on an owned one (the
    // tab paged meanwhile) must not charge again.
    if (!item || item->State() != ShopItemState::NotPurchased)
        return;
    // A refused purchase only shakes the button; the layout and the money bar stay as they are.
    if (!item->TryToPurchase(*playerCoins)) {
        shopBuyButton->Refuse();
        return;
    }
    // Reads the item's state again after the purchase, so the buttons match what it has become.
    UpdateTabLayout(*item);
    moneyBar->UpdateLabel(*playerCoins);
    CelebratePurchase(*item);
}

void ShopTabLayoutUIComponent::CelebratePurchase(const ShopItem& item) {
    if (!previewBearSlide)
        return;
    Effects& fx = Effects::Of(GetEngine());
    const Vec2 bear = previewBearSlide->CentreInWorld();
    fx.particles.Burst(purchaseBurstEffect, bear);
    previewBearSlide->Bounce();
    if (UiElement* coin = moneyBar->starIcon) {
        const UiRect from = coin->VisualRect();
        // About one coin for every 20 spent, a few at least.
        const int coins = std::max(3, std::min(CoinFlight::kMostCoins, static_cast<int>(item.Price()) / 20));
        // The coins start at the middle of the money bar's icon: an icon at x 100 with width 40
        // gives 120. The bear's position is in world units and has to be converted to the
        // interface's coordinates.
        coinFlight.Fly(GetEngine(), coinsLayer, {from.x + 0.5f * from.width, from.y + 0.5f * from.height},
                       Effects::WorldToUi(GetCamera(), bear), coins, 0.0f, {});
    }
}

void ShopTabLayoutUIComponent::TryToSelectCurrentPurchaseItem() {
    ShopItem* item = CurrentItem();
    if (!item || item->State() != ShopItemState::NotSelected)
        return;
    item->Select();
    // Only this tab's list is gone through, so a selection in another tab is not touched. Items
    // not yet bought get the call too, so Unselect must leave those unbought.
    UnselectAllPurchaseItemsExcept(item);
    UpdateTabLayout(*item);
    // Comes after the selection has changed, so the game's bears are updated with the new choice
    // already in place.
    if (gameState) {
        gameState->SelectCurrentSkinGameBear();
        gameState->UpdateSelectLevelBear();
    }
}

void ShopTabLayoutUIComponent::UnselectAllPurchaseItemsExcept(const ShopItem* selectedItem) {
    for (ShopItem* item : shopItems)
        if (item != selectedItem)
            item->Unselect();
}

} // namespace reelbay
