#include "app/SceneContext.h"
#include "app/SceneParts.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/Engine.h"
#include "game/audio/AudioController.h"
#include "game/audio/GameSoundCues.h"
#include "game/audio/SoundBank.h"
#include "game/events/AudioPlaySoundGameEvent.h"
#include "game/events/AudioSetVolumeGameEvent.h"
#include "game/events/GameEventListener.h"
#include "game/state/SoundState.h"

#include <memory>

namespace reelbay {

namespace {

// The four players the controller plays on. They live as long as the audio object, and the
// mixer (the engine's) outlives the scene.
class AudioChannels : public Component {
public:
    explicit AudioChannels(Mixer& mixer)
        : sound(std::make_unique<AudioChannel>(mixer, "sound")),
          music1(std::make_unique<AudioChannel>(mixer, "music1")),
          music2(std::make_unique<AudioChannel>(mixer, "music2")),
          soundLoop(std::make_unique<AudioChannel>(mixer, "soundLoop")) {
        // The music and the line sound repeat for as long as they are wanted.
        music1->SetLoop(true);
        music2->SetLoop(true);
        soundLoop->SetLoop(true);
        // The line sound is heard at the same level before the first pause as after it.
        soundLoop->SetVolume(AudioController::kLoopVolume);
    }

    std::unique_ptr<AudioChannel> sound;
    std::unique_ptr<AudioChannel> music1;
    std::unique_ptr<AudioChannel> music2;
    std::unique_ptr<AudioChannel> soundLoop;
};

} // namespace

bool BuildAudio(SceneContext& context, SceneObject& root, std::string& /*error*/) {
    Engine& engine = context.engine;
    SceneObject& audio = engine.CreateObject("AudioController", &root);
    auto& channels = audio.AddComponent<AudioChannels>(engine.GetMixer());
    AudioController& controller = audio.AddComponent<AudioController>();
    controller.soundState = context.sound;
    controller.musicState = context.music;
    controller.sound = channels.sound.get();
    controller.music1 = channels.music1.get();
    controller.music2 = channels.music2.get();
    controller.soundLoop = channels.soundLoop.get();
    // The controller puts gameMusic on channel 1, which plays on the map, and mainMenu on
    // channel 2, which plays in a level: so the map's clip goes in gameMusic.
    controller.gameMusic = context.sounds->Get("mainMenu");
    controller.mainMenu = context.sounds->Get("gameMusic");

    // One listener per channel, each passing its channel to the operation that reads it.
    auto listen = [&](const char* name, GameEvent* channel) -> CallbackList<>& {
        auto& listener = engine.CreateObject(name, &audio).AddComponent<GameEventListener>();
        listener.gameEvent = channel;
        return listener.response;
    };
    AudioController* c = &controller;
    listen("PlaySoundListener", context.playSound)
        .AddWithArgument([c](AudioPlaySoundGameEvent* e) { c->PlaySound(e); }, context.playSound);
    listen("PlayLoopSoundListener", context.playLoopSound)
        .AddWithArgument([c](AudioPlaySoundGameEvent* e) { c->PlayLoopSound(e); }, context.playLoopSound);
    listen("StopLoopListener", context.stopLoop).Add([c] { c->StopLoop(); });
    listen("PlayMusic1Listener", context.playMusic1).Add([c] { c->PlayMusic1(); });
    listen("PlayMusic2Listener", context.playMusic2).Add([c] { c->PlayMusic2(); });
    listen("Music1VolumeListener", context.music1Volume)
        .AddWithArgument([c](AudioSetVolumeGameEvent* e) { c->SetMusic1Volume(e); }, context.music1Volume);
    listen("Music2VolumeListener", context.music2Volume)
        .AddWithArgument([c](AudioSetVolumeGameEvent* e) { c->SetMusic2Volume(e); }, context.music2Volume);
    listen("LoopVolumeListener", context.loopVolume)
        .AddWithArgument([c](AudioSetVolumeGameEvent* e) { c->SetVolumeLoop(e); }, context.loopVolume);
    listen("SoundStateListener", context.soundChanged)
        .AddWithArgument([c](SoundState* s) { c->UpdateSoundState(s); }, context.sound);

    // The level's own moments: the tap that throws, the last seconds, the win and the loss.
    auto& cues = engine.CreateObject("GameSoundCues", &audio).AddComponent<GameSoundCues>();
    cues.audioPlaySoundGameEvent = context.playSound;
    cues.tap = context.sounds->Get("sfx_tap_water");
    cues.tick = context.sounds->Get("sfx_time_tick");
    cues.winSting = context.sounds->Get("sfx_win_sting");
    cues.loseSting = context.sounds->Get("sfx_lose_sting");
    return true;
}

} // namespace reelbay
