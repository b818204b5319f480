/*
 * Shows the fish album: a grid of cards, one per kind of fish, and a row of chips for the seas
 * with their rewards. The elements are built once from the album and its catalogue; Refresh then
 * writes the current texts and style classes into them each time the window is shown. Showing and
 * hiding each run in two steps, before and after a delay, and the window puts itself on the shared
 * window stack in the first step of showing. The back button and the Escape key leave by the same
 * path.
 */
#include "ui/album/AlbumUI.h"

#include "engine/core/Input.h"
#include "engine/ui/UiLabel.h"
#include "game/album/AlbumCatalogue.h"
#include "game/album/FishAlbum.h"
#include "game/session/GameState.h"
#include "game/state/LanguageSetting.h"
#include "ui/framework/UserInterfacesCallStack.h"
#include "ui/menu/MainMenuButtonUIComponent.h"
#include "ui/menu/UiElements.h"

#include <memory>

namespace reelbay {

namespace {

UiLabel& AddLabel(UiElement& parent, const std::string& name, const char* styleClass) {
    auto& label = parent.Add<UiLabel>(name);
    label.AddToClassList(styleClass);
    return label;
}

} // namespace

void AlbumUI::OnSetVisualElements(UiElement* parent) {
    backButton->SetVisualElements(parent);
    body = UiElements::Find(parent, bodyName, "AlbumUI");
    foundLabel = UiElements::FindLabel(parent, foundLabelName, "AlbumUI");
    // The lists double as a built flag: a second call with cards already present adds no
    // duplicates.
    if (cards.empty())
        BuildCards(UiElements::Find(parent, gridName, "AlbumUI"));
    if (seaViews.empty())
        BuildSeas(UiElements::Find(parent, seasName, "AlbumUI"));
}

void AlbumUI::BuildCards(UiElement* grid) {
    if (!grid)
        return;
    UiElement* row = nullptr;
    for (const FishAlbum::Kind& kind : album->kinds) {
        // A kind without a catalogue card gets no view. Refresh relies on this, as it reads
        // card->title without a null check.
        const AlbumCatalogue::Card* card = catalogue->FindCard(kind.name);
        if (!card)
            continue;
        // Counts the cards made, not the kinds visited, so a skipped kind leaves no gap. With four
        // cards per row, the fifth card sees a size of 4 and opens AlbumRow2. The first card sees
        // 0, so row is set before it is used.
        if (cards.size() % kCardsPerRow == 0) {
            row = &grid->Add<UiElement>("AlbumRow" + std::to_string(cards.size() / kCardsPerRow + 1));
            row->AddToClassList("album-row");
        }
        CardView view;
        view.kind = kind.kind;
        UiElement& root = row->Add<UiElement>("AlbumCard_" + kind.name);
        root.AddToClassList("album-card");
        auto& art = root.Add<UiElement>("AlbumCardArt_" + kind.name, UiElementType::Image);
        art.AddToClassList("album-art");
        art.SetBackgroundImage(card->art);
        view.name = &AddLabel(root, "AlbumCardName_" + kind.name, "album-name");
        view.count = &AddLabel(root, "AlbumCardCount_" + kind.name, "album-line");
        view.largest = &AddLabel(root, "AlbumCardLargest_" + kind.name, "album-line");
        view.parts = {&root, &art, view.name, view.count, view.largest};
        cards.push_back(view);
    }
}

void AlbumUI::BuildSeas(UiElement* seas) {
    if (!seas)
        return;
    // One view per sea, in the album's order, with none skipped; Refresh pairs views and seas by
    // index.
    for (const FishAlbum::Sea& sea : album->seas) {
        SeaView view;
        view.chip = &seas->Add<UiElement>("AlbumSea_" + sea.backdrop);
        view.chip->AddToClassList("album-sea");
        view.name = &AddLabel(*view.chip, "AlbumSeaName_" + sea.backdrop, "album-sea-name");
        view.reward = &AddLabel(*view.chip, "AlbumSeaReward_" + sea.backdrop, "album-sea-reward");
        seaViews.push_back(view);
    }
}

void AlbumUI::Refresh() {
    const AlbumCatalogue::Texts& text = catalogue->Text();
    const StringTable& words = language->Texts();
    for (CardView& view : cards) {
        const FishAlbum::Kind* kind = album->Find(view.kind);
        const AlbumCatalogue::Card* card = catalogue->FindCard(kind->name);
        const bool seen = kind->caught > 0;
        // The class goes on each part separately, the root and its children alike, and comes off
        // again once a fish of the kind has been caught.
        for (UiElement* part : view.parts)
            part->EnableInClassList(unseenStyleClass, !seen);
        // An uncaught kind keeps its name hidden; a caught one falls back to the catalogue's title
        // when the language has no entry for it.
        view.name->SetText(seen ? words.TextOr("album.kind." + kind->name, card->title)
                                : words.Text("album.unknown"));
        view.count->SetText(
            seen ? AlbumCatalogue::Format(text.caught, {{"count", std::to_string(kind->caught)}}) : "");
        view.largest->SetText(
            seen ? AlbumCatalogue::Format(text.largest, {{"length", std::to_string(kind->largest)}}) : "");
    }
    for (size_t i = 0; i < seaViews.size() && i < album->seas.size(); ++i) {
        const FishAlbum::Sea& sea = album->seas[i];
        // Stays null when the catalogue has no sea with this backdrop; the title then falls back
        // to the backdrop's own name.
        const AlbumCatalogue::Sea* data = nullptr;
        for (const AlbumCatalogue::Sea& s : catalogue->Seas())
            if (s.backdrop == sea.backdrop)
                data = &s;
        SeaView& view = seaViews[i];
        view.chip->EnableInClassList(seaDoneStyleClass, sea.paid);
        view.name->EnableInClassList(seaDoneStyleClass, sea.paid);
        view.reward->EnableInClassList(seaDoneStyleClass, sea.paid);
        view.name->SetText(AlbumCatalogue::Format(
            text.seaProgress,
            {{"title", words.TextOr("album.sea." + sea.backdrop, data ? data->title : sea.backdrop)},
             {"found", std::to_string(album->FoundIn(sea))},
             {"total", std::to_string(sea.kinds.size())}}));
        view.reward->SetText(
            sea.paid ? words.Text("album.seaDone")
                     : AlbumCatalogue::Format(text.seaReward, {{"coins", std::to_string(sea.reward)}}));
    }
    // The total is the number of cards built, so kinds left out for lack of a catalogue card are
    // not in it.
    UiElements::SetText(foundLabel,
                        AlbumCatalogue::Format(text.found, {{"found", std::to_string(album->Found())},
                                                            {"total", std::to_string(cards.size())}}));
}

void AlbumUI::UpdateNewCatchDot(UiElement* dot) const {
    if (dot)
        dot->EnableInClassList(unseenStyleClass, album->HasUnseen());
}

void AlbumUI::OnShowBeforeDelay(UserInterface* userInterface) {
    isOpen = true;
    Refresh();
    album->MarkSeen();
    activeUserInterfacesCallStack->PushUserInterface(userInterface);
    gameState->SetAlbumUIState();
}

void AlbumUI::OnShowAfterDelay(UserInterface*) {
    SetDisplayStyleFlex();
    backButton->StartShowAnimation();
    // The class holds the body in its starting look. Hiding puts it back, so the next opening
    // animates from the same point.
    UiElements::RemoveClass(body, showAnimationStyleClass);
}

void AlbumUI::OnHideBeforeDelay(UserInterface*) {
    // Cleared before the delay, so Escape does nothing while the window is still closing.
    isOpen = false;
    backButton->ResetShowAnimation();
    UiElements::AddClass(body, showAnimationStyleClass);
}

void AlbumUI::OnHideAfterDelay(UserInterface*) {
    SetDisplayStyleNone();
}

void AlbumUI::Update() {
    if (!GetInput().KeyPressedThisFrame(Key::Escape) || !isOpen)
        return;
    // Escape acts only when the album is the top window and already displayed, so a press during
    // the opening delay is ignored. It clicks the button rather than closing directly, which keeps
    // one way out.
    if (activeUserInterfacesCallStack->Top() == this && backButton->Background() && container &&
        container->IsDisplayed())
        backButton->Background()->Click();
}

void AlbumUI::OnBackButtonClick() {
    // The album has to leave the stack first, so that the window beneath becomes the top one to
    // show. If that window pushes itself when shown, as this one does, the stack goes from menu,
    // album to menu, then menu, menu; the last pop removes the duplicate.
    activeUserInterfacesCallStack->HideTopUserInterface();
    activeUserInterfacesCallStack->PopUserInterface();
    activeUserInterfacesCallStack->ShowTopUserInterface();
    activeUserInterfacesCallStack->PopUserInterface();
}

} // namespace reelbay
