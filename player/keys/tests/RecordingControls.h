/*
 * Records each call to SingerControls as text. Calls that take an argument add it after a space,
 * so the keys' tests can clear calls, send a key, and compare the list with the expected strings.
 */
#pragma once
// A SingerControls that records each call as text, "seekBy -5000", for the keys' tests.
#include "session/SingerControls.h"

#include <string>
#include <vector>

class RecordingControls : public player::SingerControls {
public:
    // Entries are kept in call order until a test clears them. The full screen and key help
    // actions go to ScreenKeys, so they never appear here.
    std::vector<std::string> calls;

    void playPause() override { calls.push_back("playPause"); }
    void stop() override { calls.push_back("stop"); }
    void seekBy(int64_t ms) override { calls.push_back("seekBy " + std::to_string(ms)); }
    void previousSong() override { calls.push_back("previousSong"); }
    void nextSong() override { calls.push_back("nextSong"); }
    void stepKey(int n) override { calls.push_back("stepKey " + std::to_string(n)); }
    void stepTempo(int n) override { calls.push_back("stepTempo " + std::to_string(n)); }
    void stepLyricOffset(int n) override {
        calls.push_back("stepLyricOffset " + std::to_string(n));
    }
    void cycleMelodyGuide() override { calls.push_back("cycleMelodyGuide"); }
    void nextEncoding() override { calls.push_back("nextEncoding"); }
    void toggleLookAhead() override { calls.push_back("toggleLookAhead"); }
};
