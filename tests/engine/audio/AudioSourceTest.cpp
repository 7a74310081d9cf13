#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr double kStep = 1.0 / 60;

void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

// A mono 16-bit WAV of silence; extra is a chunk written before "fmt " (odd sizes are padded).
std::string Wav(double seconds, uint32_t rate = 8000, const std::string& extra = "") {
    const uint32_t data = static_cast<uint32_t>(seconds * rate) * 2;
    std::string chunks;
    if (!extra.empty()) {
        chunks += "LIST";
        PutU32(chunks, static_cast<uint32_t>(extra.size()));
        chunks += extra;
        if (extra.size() % 2) chunks.push_back('\0');
    }
    chunks += "fmt ";
    PutU32(chunks, 16);
    PutU16(chunks, 1);
    PutU16(chunks, 1);
    PutU32(chunks, rate);
    PutU32(chunks, rate * 2);
    PutU16(chunks, 2);
    PutU16(chunks, 16);
    chunks += "data";
    PutU32(chunks, data);
    chunks += std::string(data, '\0');
    std::string wav = "RIFF";
    PutU32(wav, static_cast<uint32_t>(4 + chunks.size()));
    return wav + "WAVE" + chunks;
}

std::string OggPage(int64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page.push_back('\0');
    page.push_back('\0');
    for (int i = 0; i < 8; ++i) page.push_back(static_cast<char>((static_cast<uint64_t>(granule) >> (8 * i)) & 0xff));
    page += std::string(12, '\0');  // serial, sequence, checksum
    page.push_back(1);
    page.push_back(static_cast<char>(packet.size()));
    return page + packet;
}

// The Vorbis identification header's page, and a last page at the granule given.
std::string Ogg(uint32_t rate, int64_t lastGranule) {
    std::string id("\x01vorbis", 7);
    PutU32(id, 0);
    id.push_back(1);
    PutU32(id, rate);
    id += std::string(15, '\0');
    return OggPage(0, id) + OggPage(lastGranule, std::string(10, 'x'));
}

AudioClip Clip(const std::string& bytes, const std::string& name = "Audio/Beep") {
    auto clip = AudioClip::FromAsset(std::make_shared<engine::Asset>(name, name, engine::AssetKind::Binary, bytes));
    EXPECT_TRUE(clip.has_value());
    return clip.value_or(AudioClip());
}

TEST(AudioClipTest, ReadsTheLengthOfWavAndOggVorbisAndRefusesOtherBytes) {
    const std::string wav = Wav(0.5);
    const std::string ogg = Ogg(44100, 22050);
    const struct {
        const char* name;
        std::string bytes;
        std::optional<double> length;
    } cases[] = {
        {"wav", wav, 0.5},
        {"wav with an odd-sized chunk before fmt", Wav(0.25, 8000, "abc"), 0.25},
        {"wav whose data is cut short counts what is there", wav.substr(0, wav.size() - 4000), 0.25},
        {"ogg", ogg, 0.5},
        {"ogg whose last page finishes no packet", Ogg(44100, -1), std::nullopt},
        {"ogg without its identification header", ogg.substr(0, 30), std::nullopt},
        {"ogg with a rate of 0", Ogg(0, 100), std::nullopt},
        {"riff header alone", wav.substr(0, 12), std::nullopt},
        {"a png", "\x89PNG\r\n\x1a\n", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<double> length = AudioClip::WavLength(c.bytes);
        if (!length) length = AudioClip::OggLength(c.bytes);
        ASSERT_EQ(length.has_value(), c.length.has_value()) << c.name;
        if (length) {
            EXPECT_NEAR(*length, *c.length, 1e-9) << c.name;
        }
    }
}

// What a sound device was asked.
struct FakeOutput final : engine::IAudioOutput {
    std::vector<std::string> calls;
    uint64_t serial = 0;

    Voice Start(const AudioClip& clip, bool loop, float volume) override {
        calls.push_back("start " + clip.Name() + (loop ? " loop " : " ") + std::to_string(volume));
        return {0, ++serial};
    }
    void SetVolume(Voice voice, float volume) override {
        calls.push_back("volume " + std::to_string(voice.serial) + " " + std::to_string(volume));
    }
    void Pause(Voice voice) override { calls.push_back("pause " + std::to_string(voice.serial)); }
    void Resume(Voice voice) override { calls.push_back("resume " + std::to_string(voice.serial)); }
    void Stop(Voice voice) override { calls.push_back("stop " + std::to_string(voice.serial)); }
    void HoldAll(bool held) override { calls.push_back(held ? "hold" : "release"); }
};

class AudioSourceTest : public testing::Test {
protected:
    void TearDown() override {
        AudioSource::SetGlobalPause(false);
        engine::IAudioOutput::Install(nullptr);
    }

    AudioSource& Source(const char* name, const AudioClip& clip) {
        AudioSource& source = runtime.CreateObject(name).Attach<AudioSource>();
        source.SetClip(clip);
        return source;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(kStep);
    }

    engine::Runtime runtime{3};
};

TEST_F(AudioSourceTest, AClipStopsAfterItsLengthOfRealTimeEvenWithTheGameStopped) {
    runtime.GetTime().SetScale(0);
    AudioSource& source = Source("Beep", Clip(Wav(0.5)));
    source.Play();

    Frames(29);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Position(), 29 * kStep, 1e-9);
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
}

TEST_F(AudioSourceTest, PlayOnStartCountsFromTheFrameAfterTheOneItStartedIn) {
    AudioSource& source = runtime.CreateObject("Beep").Attach<AudioSource>();
    source.SetClip(Clip(Wav(0.5)));
    source.SetPlayOnStart(true);

    Frames(30);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWrapsItsPosition) {
    AudioSource& source = Source("Music", Clip(Wav(0.5)));
    source.SetLoop(true);
    source.Play();

    Frames(75);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Position(), 0.25, 1e-6);
}

TEST_F(AudioSourceTest, TheGlobalPauseHoldsEverySourceAndAnOwnPauseOutlastsIt) {
    AudioSource& first = Source("First", Clip(Wav(0.5)));
    AudioSource& second = Source("Second", Clip(Wav(0.5)));
    AudioSource& paused = Source("Paused", Clip(Wav(0.5)));
    first.Play();
    second.Play();
    paused.Play();
    Frames(10);
    paused.Pause();

    AudioSource::SetGlobalPause(true);
    Frames(120);
    for (const AudioSource* source : {&first, &second}) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->Position(), 10 * kStep, 1e-9);
    }
    AudioSource::SetGlobalPause(false);
    EXPECT_TRUE(paused.IsPaused());
    Frames(20);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_TRUE(paused.IsPaused());
    EXPECT_NEAR(paused.Position(), 10 * kStep, 1e-9);
}

TEST_F(AudioSourceTest, RequestsShowAFadeFrameByFrameAndMuteAsSilence) {
    AudioSource& source = Source("Music", Clip(Wav(2)));
    source.SetVolume(0);
    source.Play();
    for (int i = 1; i <= 3; ++i) {
        source.SetVolume(static_cast<float>(i) / 4);
        Frames(1);
    }
    source.SetMute(true);
    source.SetVolume(7);  // held to 1

    using Asked = AudioSource::Asked;
    const std::vector<std::tuple<uint64_t, Asked, float>> expected = {
        {0, Asked::Volume, 0.0f},   {0, Asked::Play, 0.0f},   {0, Asked::Volume, 0.25f}, {1, Asked::Volume, 0.5f},
        {2, Asked::Volume, 0.75f},  {3, Asked::Mute, 0.0f},   {3, Asked::Volume, 0.0f},
    };
    std::vector<std::tuple<uint64_t, Asked, float>> seen;
    for (const auto& request : source.Requests()) seen.emplace_back(request.frame, request.asked, request.volume);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioSourceTest, TheOutputHearsPlayVolumePauseAndStopOfItsOwnVoicesOnly) {
    FakeOutput output;
    engine::IAudioOutput::Install(&output);
    AudioSource& source = Source("Beep", Clip(Wav(0.5)));
    source.SetVolume(0.5f);
    source.SetLoop(true);
    source.Play();
    source.SetMute(true);
    source.Pause();
    AudioSource::SetGlobalPause(true);
    AudioSource::SetGlobalPause(false);
    source.Resume();
    source.Play();  // starts again: the first voice ends
    source.Owner().SetActiveSelf(false);

    const std::vector<std::string> expected = {"start Beep loop 0.500000", "volume 1 0.000000", "pause 1", "hold",
                                               "release", "resume 1", "stop 1", "start Beep loop 0.000000", "stop 2"};
    EXPECT_EQ(output.calls, expected);
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    AudioSource& source = runtime.CreateObject("Empty").Attach<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.Requests().empty());
}

}  // namespace
