/*
 * Plays sounds through an AudioController on a test device and checks what is started, what is
 * heard and when callbacks come. Begin has to run first in each test: it binds the services,
 * spawns the controller and sets the pointer that the other helpers use. What was started is read
 * from the device's record, which also counts muted plays; what is heard is read from rendered
 * samples, which stay silent until LoadSaveGame has delivered the switches. Time moves only as a
 * test steps or runs the engine.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioController.h"
#include "core/audio/KestruneAudioSource.h"
#include "platform/base/Files.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestSaveGameManager.h"
#include "tests/support/TestSoundDevice.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The horn lasts 0.37 seconds.
AudioSourceSetup Horn(std::string clipId) {
    // The id is what callers play, the clip name is what the device records; several ids can share
    // this clip.
    return {.clipId = std::move(clipId), .clipName = "CarHorn"};
}

struct AudioControllerTest : testing::Test {
    void Begin(std::vector<AudioSourceSetup> setups = GameAudioSources()) {
        // Both services are bound before the controller is spawned, and the step gives it a first
        // frame before a test uses it.
        engine.Services().BindInstance<SoundDevice>(device);
        engine.Services().Bind<TestSaveGameManager, ISaveGameManager>();
        audio = &Spawn<AudioController>(std::move(setups));
        engine.Step();
    }

    void LoadSaveGame(bool isMusicEnabled = true, bool isSFXEnabled = true) {
        saveGame->isMusicEnabled = isMusicEnabled;
        saveGame->isSFXEnabled = isSFXEnabled;
        // Raises the manager's event by hand. The same SaveGame object is passed each time, so
        // tests can read in it what the controller's setters wrote.
        engine.Get<ISaveGameManager>().OnSaveGameLoaded(saveGame);
    }

    /// The peak of the next 50 ms that the loudspeaker would play.
    int Loudness() {
        std::vector<std::int16_t> samples(SoundClip::SampleRate / 20);
        device.Render(samples);
        // The samples are signed and only the highest counts, so silence gives 0.
        return std::ranges::max(samples);
    }

    int LoudnessOf(std::string_view clipId) {
        // Stopping everything first means that the peak is this clip's alone and taken from its
        // start, which makes two measurements comparable.
        audio->StopAllAudio();
        audio->Play(clipId);
        return Loudness();
    }

    // Declared before the engine, and so destroyed after it, because the engine's services refer
    // to it.
    TestSoundDevice device;
    TestEngine engine;
    std::shared_ptr<SaveGame> saveGame = std::make_shared<SaveGame>();
    // Null until Begin; not owned here.
    AudioController* audio = nullptr;
};

// Every file must play under its stem, and there are as many sources as files, so a source without
// a file of its name fails the count.
TEST_F(AudioControllerTest, EverySoundFileIsHeardUnderItsName) {
    Begin();
    LoadSaveGame();
    const auto files = ListFiles(ContentPath("sounds"), ".wav");
    EXPECT_EQ(files.size(), GameAudioSources().size());
    for (const auto& file : files) EXPECT_GT(LoudnessOf(file.stem().string()), 0) << file;
    EXPECT_THAT(LogCapture::Errors(), IsEmpty());
}

TEST_F(AudioControllerTest, AnIdPlaysAsOftenAtOnceAsItHasInstances) {
    Begin({{.clipId = "Horn", .clipName = "CarHorn", .sourceInstances = 3}});
    int finished = 0;
    // Three plays take the three instances; the fourth is refused with a warning.
    for (int attempt = 0; attempt < 4; ++attempt) audio->Play("Horn", [&] { ++finished; });
    EXPECT_EQ(device.Count("CarHorn"), 3);
    EXPECT_THAT(
        LogCapture::Warnings(),
        ElementsAre("No free sources found. All sources are playing currently. clipId: Horn"));

    // 0.3 seconds is short of the horn's 0.37, and the further second is well past it.
    engine.Run(0.3);
    EXPECT_EQ(finished, 0);
    engine.Run(1);
    EXPECT_EQ(finished, 3) << "muted sources finish too; the refused play does not";
    audio->Play("Horn");
    // The count is of all plays so far: three before, and one on a source that has become free.
    EXPECT_EQ(device.Count("CarHorn"), 4);
}

TEST_F(AudioControllerTest, AnUnknownIdOrAMissingClipIsOnlyLogged) {
    Begin({Horn("Horn"), {.clipId = "Lost", .clipName = "NoSuchFile"}});
    // Ids are case-sensitive: "horn" does not find "Horn".
    audio->Play("horn", [] { ADD_FAILURE(); });
    audio->Play("Lost", [] { ADD_FAILURE(); });
    engine.Run(1);
    EXPECT_THAT(device.played, IsEmpty());
    EXPECT_TRUE(LogCapture::Contains("No audio source item found with id horn"));
    EXPECT_TRUE(LogCapture::Contains("IsClipValid == false for item with id Lost"));
}

TEST_F(AudioControllerTest, TheSaveGamesSwitchesDecideWhatIsHeard) {
    Begin();
    // No save game has been loaded yet, so both kinds are muted.
    EXPECT_EQ(LoudnessOf(Clips::MusicTrack01), 0);
    EXPECT_EQ(LoudnessOf(Clips::CarHorn), 0);

    LoadSaveGame(true, false);
    const int music = LoudnessOf(Clips::MusicTrack01);
    EXPECT_GT(music, 0);
    EXPECT_EQ(LoudnessOf(Clips::CarHorn), 0);

    audio->SetIsMusicEnabled(false);
    audio->SetIsSFXEnabled(true);
    EXPECT_FALSE(saveGame->isMusicEnabled);
    EXPECT_TRUE(saveGame->isSFXEnabled);
    EXPECT_EQ(LoudnessOf(Clips::MusicTrack01), 0);
    EXPECT_GT(LoudnessOf(Clips::CarHorn), 0);

    audio->SetIsMusicEnabled(true);
    EXPECT_EQ(LoudnessOf(Clips::MusicTrack01), music);
}

TEST_F(AudioControllerTest, NothingIsHeardUntilAnAdIsOver) {
    Begin();
    LoadSaveGame();
    audio->RequestMusic();
    audio->MuteForAd();
    EXPECT_EQ(Loudness(), 0);
    // Neither a save game loaded during the ad nor a switch turned on lifts the mute.
    LoadSaveGame(false, true);
    audio->SetIsSFXEnabled(true);
    EXPECT_EQ(LoudnessOf(Clips::CarHorn), 0);

    audio->ResumeAfterAd();
    // This is the horn, started while muted by the LoudnessOf above, which also stopped the music.
    EXPECT_GT(Loudness(), 0);
    EXPECT_EQ(LoudnessOf(Clips::MusicTrack01), 0);
}

TEST_F(AudioControllerTest, MusicStartsOnceLoopsAndRestsInTheBackground) {
    Begin();
    LoadSaveGame();
    audio->RequestMusic();
    engine.PassTime(TimeSpan::FromMinutes(5));
    engine.Step();
    EXPECT_TRUE(audio->IsPlaying(Clips::MusicTrack01));

    engine.GetEngine().SetInBackground(true);
    EXPECT_EQ(Loudness(), 0);
    engine.GetEngine().SetInBackground(false);
    EXPECT_GT(Loudness(), 0);

    audio->Stop(Clips::MusicTrack01);
    audio->RequestMusic();
    // The second request does not start the music again after Stop, and looping did not count as
    // another play.
    EXPECT_EQ(device.Count(Clips::MusicTrack01), 1);
}

// The horn starts at 0.5 seconds and ends at 0.87; a second later, at 1.87, the next clip starts.
// The checks fall at 0.4, 1.8 and 2.0.
TEST_F(AudioControllerTest, AChainFollowsAfterItsDelaysAndStopsAsAWhole) {
    AudioSourceSetup first = Horn("First");
    first.delay = 0.5F;
    first.playWhenFinished = "Second";
    first.delayToNext = 1;
    Begin({first, {.clipId = "Second", .clipName = "StartJet"}});

    int finished = 0;
    audio->Play("First", [&] { ++finished; });
    engine.Run(0.4);
    EXPECT_THAT(device.played, IsEmpty());
    engine.Run(1.4);
    EXPECT_THAT(device.played, ElementsAre("CarHorn"));
    engine.Run(0.2);
    EXPECT_TRUE(audio->IsPlaying("Second"));

    audio->StopRecursive("First");
    EXPECT_FALSE(audio->IsPlaying("Second"));
    // The first clip's callback ran once, at its end; stopping the chain did not call it again.
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioControllerTest, NeitherPausingNorStoppingIsFinishing) {
    Begin({Horn("Paused"), Horn("Stopped")});
    LoadSaveGame();
    int finished = 0;
    audio->Play("Paused", [&] { ++finished; });
    audio->Play("Stopped", [] { ADD_FAILURE(); });
    engine.Run(0.2);
    audio->Stop("Stopped");
    audio->PauseAll();
    engine.Run(2);
    EXPECT_EQ(Loudness(), 0);

    audio->ResumeAllPaused();
    EXPECT_GT(Loudness(), 0);
    // The pause does not count: 0.2 seconds before it and 0.1 now make 0.3 of 0.37, and the next
    // 0.1 completes the clip.
    engine.Run(0.1);
    EXPECT_EQ(finished, 0);
    engine.Run(0.1);
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioControllerTest, AClipShorterThanAFrameFinishesAndMayBeReplayedByItsCallback) {
    Begin({{.clipId = "Tap", .clipName = "DefaultTap"}});
    engine.frameSeconds = 0.25;
    bool isDone = false;
    // The callback plays the same id again from inside its own finish; three frames must be enough
    // for both plays.
    audio->Play("Tap", [&] { audio->Play("Tap", [&] { isDone = true; }); });
    engine.Step(3);
    EXPECT_TRUE(isDone);
}

TEST_F(AudioControllerTest, MixerGroupsDampAmbienceAndFadeTheRest) {
    AudioSourceSetup street = Horn("Street");
    street.isAmbient = true;
    Begin({street, Horn("Horn")});
    LoadSaveGame();
    const int full = LoudnessOf("Street");
    audio->SetIsAmbientDamped(true);
    // Damping leaves a quarter of the peak, give or take a hundredth of the full one.
    EXPECT_NEAR(LoudnessOf("Street"), full / 4, full / 100);

    audio->StopAllAudio();
    audio->FadeLoading(false);
    engine.Step(9);
    // Taken partway through the fade, to show that the volume slides rather than jumps.
    EXPECT_NEAR(audio->LoadingVolume(), -18.75, 0.01);
    engine.Run(1);
    EXPECT_EQ(LoudnessOf("Horn"), 0);

    audio->FadeLoading(true);
    engine.Run(1);
    // Both ids use the same clip, so the street's undamped peak serves for the horn too, which the
    // damping still in force must not touch.
    EXPECT_EQ(LoudnessOf("Horn"), full);
}

}  // namespace
}  // namespace vusk::test
