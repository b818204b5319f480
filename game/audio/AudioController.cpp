/*
 * Drives two sound channels and two music channels from event objects that carry a clip or a
 * volume. Plain operations act at once, while music changes start a sequence that works out the
 * volumes from the elapsed time, then waits for the next frame. PlayMusic1 and PlayMusic2 mirror
 * each other: one channel fades in while the other fades out and is stopped.
 */
#include "game/audio/AudioController.h"

#include "engine/core/Engine.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/state/SoundState.h"

#include <algorithm>

namespace reelbay {

namespace {

// Progress through a fade: elapsed over duration, held inside [0, 1].
float Progress(float elapsed, float duration) {
    // The duration must not be 0. The fades pass kFadeDuration, so 0.75 seconds gives 0.75 / 1.5 =
    // 0.5.
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

} // namespace

void AudioController::Awake() {
    UpdateSoundState(soundState);
}

float AudioController::FrameTime() const {
    return GetEngine().GetTime().DeltaTime();
}

void AudioController::UpdateSoundState(SoundState* state) {
    // The argument is only tested for null: both settings are read afresh, whichever changed.
    // Without soundState nothing is applied, not even the music setting.
    if (!state || !soundState)
        return;
    const bool soundsOn = soundState->IsSoundActive();
    const bool musicOn = musicState ? musicState->IsSoundActive() : soundsOn;
    for (AudioChannel* channel : {sound, soundLoop})
        if (channel)
            channel->SetMuted(!soundsOn);
    for (AudioChannel* channel : {music1, music2})
        if (channel)
            channel->SetMuted(!musicOn);
    GetEngine().GetMixer().SetMasterVolume(soundsOn || musicOn ? 1.0f : 0.0f);
}

void AudioController::PlaySound(AudioPlaySoundGameEvent* channel) {
    if (channel && sound)
        sound->PlayOneShot(channel->AudioClip());
}

void AudioController::PlayLoopSound(AudioPlaySoundGameEvent* channel) {
    if (!channel || !soundLoop)
        return;
    // The new clip takes over the channel, so one line sound can follow another without a StopLoop
    // between them.
    soundLoop->SetClip(channel->AudioClip());
    soundLoop->Play();
}

void AudioController::SetVolumeLoop(AudioSetVolumeGameEvent* channel) {
    if (channel && soundLoop)
        soundLoop->SetVolume(channel->Volume());
}

void AudioController::SetMusic1Volume(AudioSetVolumeGameEvent* channel) {
    if (!channel || !music1)
        return;
    // Volume() counts only without a fade. With one, Incr picks the direction: true runs
    // FadeOutMusic1Coroutine, which raises the volume, and false runs FadeInMusic1Coroutine, which
    // lowers it.
    if (!channel->Fade())
        music1->SetVolume(channel->Volume());
    else if (channel->Incr())
        StartSequence(FadeOutMusic1Coroutine());
    else
        StartSequence(FadeInMusic1Coroutine());
}

void AudioController::SetMusic2Volume(AudioSetVolumeGameEvent* channel) {
    // Fade and Incr are not read for this channel.
    if (channel && music2)
        music2->SetVolume(channel->Volume());
}

void AudioController::StopLoop() {
    if (soundLoop)
        soundLoop->Stop();
}

void AudioController::PlayMusic1() {
    StartSequence(PlayMusic1Coroutine());
}

void AudioController::PlayMusic2() {
    StartSequence(PlayMusic2Coroutine());
}

// Each fade writes its volumes for t = 0 in the frame it starts and stops as soon as the
// elapsed time reaches the duration, without a last write: it ends a frame short of its
// target, which nobody can hear.
TimedSequence AudioController::PlayMusic1Coroutine() {
    if (!music1 || !music2)
        co_return;
    float elapsed = 0.0f;
    const float duration = kFadeDuration;
    // If music2 plays, the two crossfade; if neither plays, music1 fades in alone; if only music1
    // plays, it carries on without a restart.
    if (music2->IsPlaying()) {
        music1->SetClip(gameMusic);
        music1->SetVolume(0.0f);
        music1->Play();
        while (elapsed < duration) {
            float t = Progress(elapsed, duration);
            music2->SetVolume(kMusic2Volume * (1.0f - t));
            music1->SetVolume(kMusic1Volume * t);
            elapsed += FrameTime();
            co_await Wait::NextFrame();
        }
        // The loop ends with a little volume left on music2, and Stop is what silences it.
        music2->Stop();
    } else if (!music1->IsPlaying()) {
        music1->SetClip(gameMusic);
        music1->SetVolume(0.0f);
        music1->Play();
        while (elapsed < duration) {
            music1->SetVolume(kMusic1Volume * Progress(elapsed, duration));
            elapsed += FrameTime();
            co_await Wait::NextFrame();
        }
    }
}

TimedSequence AudioController::PlayMusic2Coroutine() {
    if (!music1 || !music2)
        co_return;
    float elapsed = 0.0f;
    const float duration = kFadeDuration;
    if (music1->IsPlaying()) {
        music2->SetClip(mainMenu);
        music2->SetVolume(0.0f);
        music2->Play();
        while (elapsed < duration) {
            float t = Progress(elapsed, duration);
            // The fade starts from the dimmed level, so a music1 at full volume drops to 0.5 at
            // once. At t = 0.5 music1 is at 0.25 and music2 at 0.2.
            music1->SetVolume(kMusic1DimmedVolume * (1.0f - t));
            music2->SetVolume(kMusic2Volume * t);
            elapsed += FrameTime();
            co_await Wait::NextFrame();
        }
        music1->Stop();
    } else if (!music2->IsPlaying()) {
        music2->SetClip(mainMenu);
        music2->SetVolume(0.0f);
        music2->Play();
        while (elapsed < duration) {
            music2->SetVolume(kMusic2Volume * Progress(elapsed, duration));
            elapsed += FrameTime();
            co_await Wait::NextFrame();
        }
    }
}

// Dims channel 1 from full to half.
TimedSequence AudioController::FadeInMusic1Coroutine() {
    if (!music1)
        co_return;
    float elapsed = 0.0f;
    const float duration = kFadeDuration;
    while (elapsed < duration) {
        // The span subtracted is the dimmed level itself, which ends at that level only while it
        // is half of kMusic1Volume. At t = 0.5 this gives 1 - 0.25 = 0.75.
        music1->SetVolume(kMusic1Volume - kMusic1DimmedVolume * Progress(elapsed, duration));
        elapsed += FrameTime();
        co_await Wait::NextFrame();
    }
}

// Brings channel 1 back from half to full.
TimedSequence AudioController::FadeOutMusic1Coroutine() {
    if (!music1)
        co_return;
    float elapsed = 0.0f;
    const float duration = kFadeDuration;
    while (elapsed < duration) {
        // The same halves apply on the way up: 0.5 + 0.5 x t heads for 1 only while the dimmed
        // level is half of full.
        music1->SetVolume(kMusic1DimmedVolume + kMusic1DimmedVolume * Progress(elapsed, duration));
        elapsed += FrameTime();
        co_await Wait::NextFrame();
    }
}

} // namespace reelbay
