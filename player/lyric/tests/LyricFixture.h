/*
 * Writes lyric files into a temporary folder and leaves a PlayerState ready to play them. The
 * constructor builds the tick file as the division on its first line, then one zero-padded tick, a
 * bar and the syllable per record, and the text file from the given lines, reads both back into
 * the state and sets the timing and row fields. It ends by calling rewind. Call rewind again
 * before each further play, since it resets the reading position and flags that playback moves.
 */
#pragma once
// Lyric files written as the extractor writes them (encoded, CR LF line ends) into a
// temporary folder, opened and rewound as the player does before a song plays.
#include "TempDir.h"
#include "lyricdata/LyricCharset.h"
#include "lyricdata/LyricReading.h"
#include "lyricdata/SplitRecord.h"
#include "state/PlayerState.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct LyricRecord {
    int32_t tick;
    std::string syllable;
};

class LyricFixture {
public:
    static constexpr int32_t kDivision = 4; // one tick per sixteenth note
    static constexpr int32_t kRowTop = 5400;

    LyricFixture(player::PlayerState& state, const std::vector<LyricRecord>& records,
                 const std::vector<std::string>& lines)
        : state_(state) {
        std::vector<std::string> dat{std::to_string(kDivision)};
        for (const auto& record : records) {
            char head[16];
            // A tick of 96 gives "000096|"; 16 bytes hold any int32_t with its sign and the bar.
            std::snprintf(head, sizeof head, "%06d|", record.tick);
            dat.push_back(head + record.syllable);
        }
        write("Input.dat", dat);
        write("Input.str", lines);
        state.HasLyric = player::True;
        state.DatFile = player::LyricFile::read((dir_ / "Input.dat").string());
        state.StrFile = player::LyricFile::read((dir_ / "Input.str").string());
        state.Division = kDivision;
        // With a division of 4 this is 1, so each tick is a sixteenth.
        state.TicksPer16th = kDivision / 4;
        state.LyricRowTop = kRowTop;
        state.DisplayWidth = 9600;
        rewind();
    }

    // What the player does before each play from the start.
    void rewind() {
        state_.NextTime = 0;
        state_.LastRowUpper = player::True;
        state_.LineReady = player::False;
        state_.NeedNewLine = player::False;
        state_.DatFile.rewind();
        player::ReadNextRecord(state_);
        // The end flag is taken after the first record is read and before SplitRecord divides it.
        state_.LyricDataEnded = player::asFlag<player::Flag32>(player::LyricDataAtEnd(state_));
        player::SplitRecord(state_);
        state_.StrFile.rewind();
        player::ReadNextLyricLine(state_);
        state_.UpperRowY = state_.LyricRowTop;
        // The lower row sits 650 twips under the upper one: 5400 and 6050 here.
        state_.LowerRowY = state_.LyricRowTop + 650;
    }

private:
    void write(const std::string& name, const std::vector<std::string>& lines) {
        std::string bytes;
        for (std::string line : lines) {
            // Each line goes through ConvertStr before its CR LF is added, so the files hold the
            // bytes the player reads back.
            player::ConvertStr(line, 1);
            bytes += line + "\r\n";
        }
        testkit::writeBytes(dir_ / name, {bytes.begin(), bytes.end()});
    }

    player::PlayerState& state_;
    testkit::TempDir dir_;
};
