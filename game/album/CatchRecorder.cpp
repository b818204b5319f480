#include "game/album/CatchRecorder.h"

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/album/FishAlbum.h"
#include "game/angler/AnglerState.h"
#include "game/shared/SessionState.h"

namespace reelbay {

namespace {

bool IsFishKind(int fishType) {
    return fishType >= 1 && fishType <= 20;
}

} // namespace

void CatchRecorder::Start() {
    lastHasFish = AnglerOf(GetEngine()).hasFish;
    lastCount = SessionOf(GetEngine()).fishesCurrent;
    lastState = SessionOf(GetEngine()).uiState;
}

void CatchRecorder::Record(int kind) {
    album->Record(kind, GetTime().FrameCount());
    unsaved = true;
}

void CatchRecorder::LateUpdate() {
    const AnglerState& angler = AnglerOf(GetEngine());
    const SessionState& session = SessionOf(GetEngine());
    // A contact sets hasFish and the kind together; the kind stays until the next contact.
    if (angler.hasFish && !lastHasFish && angler.fishType != 0 && !IsFishKind(angler.fishType))
        Record(angler.fishType);
    lastHasFish = angler.hasFish;
    // The count only rises by landings, while the landing fish's kind is still on the rod; a
    // new level starts it again from 0.
    if (session.fishesCurrent > lastCount && IsFishKind(angler.fishType))
        Record(angler.fishType);
    lastCount = session.fishesCurrent;

    // A win writes the store itself, in the frame of its goal; a loss's catches (a fish still
    // on its way to the bucket lands after the timer) are written here.
    if (session.uiState == UIStates::Win && lastState != UIStates::Win)
        unsaved = false;
    if (session.uiState == UIStates::Lose && unsaved) {
        GetEngine().Store().Flush();
        unsaved = false;
    }
    lastState = session.uiState;
}

} // namespace reelbay
