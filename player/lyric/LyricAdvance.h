#pragma once
// Draws each lyric line shortly before it is sung, on the upper row when it opens a page
// ("\") and on the lower row otherwise ("/"), lights its syllables as their times pass,
// and picks the moments at which a waiting background picture may replace the current
// one. Reads "Input.str" and "Input.dat" forward only; RewindLyric prepares the state.
#include "LyricAdvanceHost.h"
#include "LyricCanvas.h"
#include "LyricDecoding.h"
#include "device/SequencerDevice.h"
#include "lyricsource/TempoMap.h"
#include "state/PlayerState.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace player {

class LyricAdvance {
    struct DrawnLine {
        std::string line;
        int32_t rowTop; // of the shadow layer
        double x;
        int fontSize;
        std::vector<std::string> lit;
    };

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

    // Draws the lines of the current page again over a screen something else erased (a
    // new background picture); nothing when the screen still shows them.
    void restore();

    // On: the next line is drawn on the free row as soon as the line before it begins to
    // be sung. Off: each line shortly before its first syllable.
    void setLookAhead(bool on) { lookAhead_ = on; }
    bool lookAhead() const { return lookAhead_; }

    // The song's tempo, for counting the singer in after a long wait; none, no countdown.
    void setTempoMap(std::optional<lyricsource::TempoMap> tempo) { tempo_ = std::move(tempo); }

    // The lyric screen changed size while a song may be playing: the rows move to the new
    // LyricRowTop and the lines of the page are drawn there again, centred for the new
    // width. After the song's end or stop the titles stand there and nothing is drawn.
    void placeRows();

    // The song starts again from its first line: nothing of it is on screen or lit.
    void rewind();

    // The song was moved to `at`: the page sung there is drawn at once with its syllables lit
    // as far as `at`, and the lyric goes on from there; before the first line, the screen is
    // cleared and the lyric starts over.
    void jumpTo(SongTime at);

    static const QColor kShadow;
    static const QColor kUnsung;
    static const QColor kSung;

private:
    // syllableDue: whether the pending syllable's time has come. heardTick: the song's
    // tick being heard, when known.
    void advance(int32_t position, const std::function<bool()>& syllableDue,
                 std::optional<int64_t> heardTick);
    // False when the font failed; the program is then ending. early: drawn on the free row
    // while the line before it is sung.
    bool drawNextLine(int32_t diff, bool early);
    // The pen moves to the line drawn last, whose first syllable is being lit.
    void beginSinging();
    // replace: places worked out again, for a new decoding. The pen ends where the lit
    // part of its line ends.
    bool drawLines(bool replace);
    bool drawLine(DrawnLine& line, bool replace);
    void updateCountdown(std::optional<int64_t> heardTick);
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
    // The pending syllable becomes the record at `datLine`, the next line to draw the
    // lyric line numbered `line` (from 0).
    void pendAt(size_t datLine, size_t line);

    PlayerState& state_;
    LyricCanvas& canvas_;
    LyricAdvanceHost& host_;
    SequencerDevice& device_;
    LyricDecoding decoding_;

    // The lines of the current page, with their syllables lit so far. The pen's line takes
    // the syllables; -1 before a line is drawn.
    std::vector<DrawnLine> onScreen_;
    int pen_ = -1;
    unsigned clearsSeen_ = 0;
    bool placesStale_ = false; // the decoding changed while the page was erased
    // Code units at the start of the pending syllable already lit with the syllable
    // before, as the end of its last character.
    qsizetype carried_ = 0;
    bool lookAhead_ = false;
    std::optional<lyricsource::TempoMap> tempo_;
    int64_t lastLitTick_ = 0; // the syllable lit last, or the song's start
    int dotsShown_ = 0;
    unsigned dotsClears_ = 0; // the clearing the dots were drawn after
};

} // namespace player
