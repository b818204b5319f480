#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

#include <string>

namespace reelbay {

class FishAlbum;
class UiDocument;
class UiElement;

// "New!" over a catch of a kind the album has not had yet, from the moment the bear throws it
// until it lands in the bucket (when the album counts it and it is no longer new). The badge
// is an element of the windows' layout, moved each frame over the bear's throwing paw, which
// the fish follows on its way to the bucket.
class NewCatchBadge : public Component {
public:
    // Designer-set.
    ComponentRef<UiDocument> uiDocument;
    std::string badgeName;
    const FishAlbum* album = nullptr;
    float heightAbove = 0.5f; // world units above the paw

    bool IsShown() const { return shown; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    UiElement* badge = nullptr;
    bool shown = false;
};

} // namespace reelbay
