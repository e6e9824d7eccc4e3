#pragma once
// Draws each lyric line shortly before it is sung, on the upper row when it opens a page
// ("\") and on the lower row otherwise ("/"), lights its syllables as their times pass,
// and picks the moments at which a waiting background picture may replace the current
// one. Reads "Input.str" and "Input.dat" forward only; RewindLyric prepares the state.
#include "LyricAdvanceHost.h"
#include "LyricCanvas.h"
#include "LyricDecoding.h"
#include "device/SequencerDevice.h"
#include "state/PlayerState.h"

#include <functional>
#include <string>
#include <vector>

namespace player {

class LyricAdvance {
public:
    LyricAdvance(PlayerState& state, LyricCanvas& canvas, LyricAdvanceHost& host,
                 SequencerDevice& device);

    // position: the playing position in sixteenth notes, as the device reads it; a
    // syllable is lit once the position reaches its sixteenth.
    void AdvanceLyric(int32_t position);
    // The same at a song time known to the tick: lines are still drawn by the sixteenth,
    // and a syllable is lit once the time reaches its own tick.
    void AdvanceLyric(SongTime at);

    // How lines and syllables drawn from now on are decoded.
    void setDecoding(LyricDecoding decoding) { decoding_ = std::move(decoding); }
    const LyricDecoding& decoding() const { return decoding_; }

    // Draws the lines on screen again, as far as they are lit, in the current decoding;
    // nothing when the screen has been cleared since they were drawn.
    void redraw();

    // The song starts again from its first line: nothing of it is on screen or lit.
    void rewind();

    static const QColor kShadow;
    static const QColor kUnsung;
    static const QColor kSung;

private:
    // syllableDue: whether the pending syllable's time has come.
    void advance(int32_t position, const std::function<bool()>& syllableDue);
    // False when the font failed; the program is then ending.
    bool drawNextLine(int32_t diff);
    // False when the font failed.
    bool placeLine(const std::string& line, double& x);
    double centredX(const std::string& line) const;
    void printLine(const std::string& line, double x, double y);
    void printLit(const QString& text);
    // The screen as drawn since the last clearing the lines remember.
    bool screenKept() const { return canvas_.clearCount() == clearsSeen_; }
    void readAheadLine();
    void lightSyllables(const std::function<bool()>& syllableDue);
    // True when the lyric has just ended.
    bool readNextRecord();
    void fontFailure();

    PlayerState& state_;
    LyricCanvas& canvas_;
    LyricAdvanceHost& host_;
    SequencerDevice& device_;
    LyricDecoding decoding_;

    // A line on screen, with its syllables lit so far (the last line takes them).
    struct DrawnLine {
        std::string line;
        int32_t rowTop;
        std::vector<std::string> lit;
    };
    std::vector<DrawnLine> onScreen_;
    unsigned clearsSeen_ = 0;
    // Code units at the start of the pending syllable already lit with the syllable
    // before, as the end of its last character.
    qsizetype carried_ = 0;
};

} // namespace player
