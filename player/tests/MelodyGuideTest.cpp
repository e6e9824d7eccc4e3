// The melody guide on the FluidSynth device: the melody channel muted or played alone,
// heard in the samples the sound card would get.
#include "MidiBuilder.h"
#include "TempDir.h"
#include "device/FluidSynthDevice.h"
#include "device/SoundFontChoice.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace player;

namespace {

constexpr int kRate = 44100;
constexpr double kSilence = 2.0; // RMS in 16-bit steps: nothing audible
constexpr double kSound = 100.0; // a note clearly heard

// Two seconds of one held organ note on each of the channels. The SoundFont's instruments
// send to the reverb whatever the controllers say, so a released note rings on in it for
// a while, more quietly.
testkit::Bytes heldNotes(const std::vector<int>& channels, bool sustainPedal = false) {
    testkit::TrackBuilder t;
    t.tempo(0, 500000);
    for (int channel : channels) {
        t.controller(0, channel, 91, 0).controller(0, channel, 93, 0);
        if (channel != 9)
            t.program(0, channel, 16);
        if (sustainPedal)
            t.controller(0, channel, 64, 127);
    }
    for (int channel : channels)
        t.noteOn(0, channel, channel == 9 ? 49 : 60 + channel, 110); // a crash cymbal rings long
    for (size_t i = 0; i < channels.size(); ++i)
        t.noteOff(i == 0 ? 480 * 4 : 0, channels[i], channels[i] == 9 ? 49 : 60 + channels[i]);
    t.endOfTrack(480);
    return testkit::MidiBuilder(0, 480).track(t).build();
}

FluidSynthDevice::Options manualOptions() {
    FluidSynthDevice::Options options;
    options.soundFont = chooseSoundFont("").value_or("");
    options.manualClock = true;
    return options;
}

// RMS of the next `ms` milliseconds, pulled as a sound card driver pulls them.
double pullRms(FluidSynthDevice& device, int ms) {
    constexpr int kPeriod = 256;
    std::vector<float> left(kPeriod), right(kPeriod);
    float* buffers[2] = {left.data(), right.data()};
    double sum = 0;
    size_t n = 0;
    for (int done = 0; done < kRate * ms / 1000; done += kPeriod) {
        FluidSynthDevice::audioCallback(&device, kPeriod, 0, nullptr, 2, buffers);
        for (int i = 0; i < kPeriod; ++i, n += 2)
            sum += 32767.0 * 32767.0 * (left[i] * left[i] + right[i] * right[i]);
    }
    return std::sqrt(sum / static_cast<double>(n));
}

class MelodyGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(chooseSoundFont("")) << "the system GM SoundFont is missing";
    }
    // Closes the song and lets what still rings in the reverb die away.
    void closeAndSettle() {
        device_.close();
        pullRms(device_, 3000);
    }
    void play(const testkit::Bytes& song) {
        testkit::writeBytes(dir_ / "Input.bin", song);
        ASSERT_FALSE(device_.open((dir_ / "Input.bin").string()));
        device_.play();
    }
    testkit::TempDir dir_;
    FluidSynthDevice device_{manualOptions()};
};

} // namespace

TEST_F(MelodyGuideTest, SilencesExactlyTheChannelsTheGuideLeavesOut) {
    struct Case {
        const char* name;
        std::vector<int> sounding; // the channels that hold a note
        std::optional<int> melody;
        MelodyGuide guide;
        bool heard;
    };
    const Case cases[] = {
        {"normal: the melody sounds", {0}, 0, MelodyGuide::Normal, true},
        {"muted: the melody is silent", {0}, 0, MelodyGuide::Muted, false},
        {"muted: another channel sounds", {1}, 0, MelodyGuide::Muted, true},
        {"muted: the drums sound", {9}, 0, MelodyGuide::Muted, true},
        {"solo: the melody sounds", {4}, 4, MelodyGuide::Solo, true},
        {"solo: another channel is silent", {1}, 4, MelodyGuide::Solo, false},
        {"solo: the drums are silent", {9}, 4, MelodyGuide::Solo, false},
        {"no melody channel: muting silences nothing", {0}, std::nullopt, MelodyGuide::Muted, true},
        {"no melody channel: solo silences nothing", {1}, std::nullopt, MelodyGuide::Solo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device_.setMelodyGuide(c.melody, c.guide);
        play(heldNotes(c.sounding));
        const double rms = pullRms(device_, 500);
        if (c.heard)
            EXPECT_GT(rms, kSound);
        else
            EXPECT_LT(rms, kSilence);
        closeAndSettle();
    }
}

TEST_F(MelodyGuideTest, SoloOfOneOfTwoChannelsIsQuieterThanBoth) {
    device_.setMelodyGuide(1, MelodyGuide::Normal);
    play(heldNotes({1, 4}));
    const double both = pullRms(device_, 500);
    closeAndSettle();
    device_.setMelodyGuide(1, MelodyGuide::Solo);
    play(heldNotes({1, 4}));
    const double alone = pullRms(device_, 500);
    EXPECT_GT(alone, kSound);
    EXPECT_LT(alone, both * 0.85) << "the other channel's note was not left out";
}

TEST_F(MelodyGuideTest, AChangeReleasesTheNotesOfAChannelFallingSilentAtOnce) {
    for (bool pedal : {false, true}) {
        SCOPED_TRACE(pedal ? "with the sustain pedal down" : "without the pedal");
        device_.setMelodyGuide(0, MelodyGuide::Normal);
        play(heldNotes({0}, pedal));
        const double sounding = pullRms(device_, 300);
        ASSERT_GT(sounding, kSound);
        device_.setMelodyGuide(0, MelodyGuide::Muted);
        pullRms(device_, 300); // the organ's release
        // What is left is the reverb's tail; the note itself would hold its loudness.
        EXPECT_LT(pullRms(device_, 300), sounding / 20) << "the held note sounds on";
        closeAndSettle();
    }
}
