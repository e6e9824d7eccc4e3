#include "LyricAdvance.h"

#include "LyricCharacters.h"
#include "LyricCountdown.h"
#include "lyricdata/LyricCharset.h"
#include "lyricdata/LyricReading.h"
#include "lyricdata/LyricText.h"
#include "lyricdata/SplitRecord.h"
#include "lyricdata/TimedSyllables.h"

#include <algorithm>
#include <cmath>

namespace player {
namespace {

constexpr int32_t kDrawAhead = 8;  // sixteenth notes before its first syllable
constexpr int32_t kGapAfter = 16;  // a picture may change when the next line is
constexpr int32_t kGapBefore = 48; // between these two leads, both excluded
constexpr int kLayerOffset = 30;   // twips between the shadow and the coloured layers
constexpr int kCentringCorrection = 50;
constexpr int kDotsRise = 650; // twips: the countdown stands a row above the upper row
const QString kDot = QStringLiteral("\u25CF");

bool beginsLine(const std::string& syllable) {
    return !syllable.empty() && (syllable.front() == '/' || syllable.front() == '\\');
}

} // namespace

const QColor LyricAdvance::kShadow{0, 0, 0};
const QColor LyricAdvance::kUnsung{255, 32, 32};
const QColor LyricAdvance::kSung{255, 255, 128};

LyricAdvance::LyricAdvance(PlayerState& state, LyricCanvas& canvas, LyricAdvanceHost& host,
                           SequencerDevice& device)
    : state_(state), canvas_(canvas), host_(host), device_(device) {}

void LyricAdvance::AdvanceLyric(int32_t position) {
    advance(
        position, [&] { return position >= state_.NextTime; }, std::nullopt);
}

void LyricAdvance::AdvanceLyric(SongTime at) {
    advance(
        at.sixteenths, [&] { return at.tick >= state_.NextTick; }, at.tick);
}

void LyricAdvance::advance(int32_t position, const std::function<bool()>& syllableDue,
                           std::optional<int64_t> heardTick) {
    restore();
    const int32_t diff = state_.NextTime - position;
    const bool lineDue = state_.NeedNewLine != False ||
                         (state_.LineReady == False && diff > 0 && diff <= kDrawAhead);
    if (lineDue && beginsLine(state_.NextSyllable) && !drawNextLine(diff, false))
        return;

    lightSyllables(syllableDue);

    if (lookAhead_ && state_.LineReady == False && pen_ >= 0 && !state_.NextLine.empty() &&
        !drawNextLine(diff, true))
        return;

    if (state_.PictureChangeDue != False) {
        if (state_.LyricDataEnded != False)
            host_.ChangePicture(state_.NextSyllable);
        else if (beginsLine(state_.NextSyllable) && diff > kGapAfter && diff < kGapBefore)
            host_.ChangePicture(state_.NextSyllable);
        // The picture came in between lines, not at a page's start: the page stays.
        restore();
    }
    updateCountdown(heardTick);
}

bool LyricAdvance::drawNextLine(int32_t diff, bool early) {
    if (state_.TitlesVisible != False) {
        host_.hideTitles();
        state_.TitlesVisible = False;
    }
    // Drawn early, the line takes the row the line being sung leaves free; the pending
    // syllable is still in that line and names no row.
    const bool upper = early ? onScreen_[static_cast<size_t>(pen_)].rowTop != state_.UpperRowY
                             : state_.NextSyllable.front() == '\\';
    if (early) {
        // Clearing the free row takes the whole picture: the line being sung is drawn again.
        onScreen_ = {onScreen_[static_cast<size_t>(pen_)]};
        pen_ = 0;
        canvas_.repaintPicture();
        restore();
    } else if (state_.LastRowUpper == False || upper) {
        onScreen_.clear();
        pen_ = -1;
        if (diff > state_.PictureLead && state_.PictureChangeDue != False)
            host_.ChangePicture(state_.NextSyllable);
        else
            canvas_.repaintPicture();
    }
    const double penX = canvas_.currentX();
    const double penY = canvas_.currentY();
    const int penSize = canvas_.fontSize();

    double x = 0;
    if (!placeLine(state_.NextLine, x))
        return false;
    const int32_t rowTop = upper ? state_.UpperRowY : state_.LowerRowY;
    canvas_.setColour(kShadow);
    printLine(state_.NextLine, x, rowTop);
    canvas_.setColour(kUnsung);
    printLine(state_.NextLine, x + kLayerOffset, rowTop + kLayerOffset);
    state_.LastRowUpper = asFlag<Flag32>(upper);
    onScreen_.push_back({state_.NextLine, rowTop, x, canvas_.fontSize(), {}});
    clearsSeen_ = canvas_.clearCount();

    readAheadLine();

    canvas_.setColour(kSung);
    if (early) {
        canvas_.setFontSize(penSize);
        canvas_.moveTo(penX, penY);
    } else {
        pen_ = static_cast<int>(onScreen_.size()) - 1;
        canvas_.moveTo(x, rowTop + kLayerOffset);
    }
    state_.LineReady = True;
    state_.NeedNewLine = False;
    return true;
}

void LyricAdvance::beginSinging() {
    if (onScreen_.empty())
        return;
    pen_ = static_cast<int>(onScreen_.size()) - 1;
    const DrawnLine& line = onScreen_.back();
    canvas_.setFontSize(line.fontSize);
    canvas_.moveTo(line.x, line.rowTop + kLayerOffset);
}

bool LyricAdvance::placeLine(const std::string& line, double& x) {
    if (state_.AutoLyricResize == False) {
        x = std::max(0.0, centredX(line));
        return true;
    }
    for (int i = 4; i >= 0; --i) {
        if (!canvas_.setFontSize(state_.FontSizes[static_cast<size_t>(i)])) {
            fontFailure();
            return false;
        }
        x = centredX(line);
        if (x >= 0)
            break;
    }
    return true;
}

double LyricAdvance::centredX(const std::string& line) const {
    const auto width =
        static_cast<int32_t>(std::rint(canvas_.textWidth(visibleLyricText(line, decoding_))));
    return (state_.DisplayWidth - width) / 2 - kCentringCorrection;
}

void LyricAdvance::printLine(const std::string& line, double x, double y) {
    canvas_.moveTo(x, y);
    for (const QString& character : lyricCharacters(line, decoding_))
        if (!isLyricMarker(character))
            canvas_.print(character);
}

void LyricAdvance::printLit(const QString& text) {
    for (const QString& character : graphemes(text))
        canvas_.print(character);
}

// Read now, so a tick never reads more than one line.
void LyricAdvance::readAheadLine() {
    state_.NextLine.clear();
    if (state_.HasLyric == False || state_.StrFile.atEnd())
        return;
    auto line = state_.StrFile.readLine();
    if (!line)
        return;
    ConvertStr(*line, 0);
    state_.NextLine = trimSpaces(*line);
}

void LyricAdvance::lightSyllables(const std::function<bool()>& syllableDue) {
    while (!LyricDataAtEnd(state_) && syllableDue()) {
        const std::string syllable = state_.NextSyllable;
        QString lit;
        for (const QString& character : graphemes(decoding_.text(syllable).mid(carried_))) {
            if (!isLyricMarker(character)) {
                lit += character;
                continue;
            }
            if (state_.LineReady == False) {
                // The line this syllable starts has not been drawn yet: the next tick does.
                printLit(lit);
                state_.NeedNewLine = True;
                return;
            }
            state_.LineReady = False;
            beginSinging();
        }
        lastLitTick_ = state_.NextTick;
        const bool ended = readNextRecord();
        SplitRecord(state_);
        // Marks that open the next syllable but finish this one's last letter are lit
        // with it, so a letter never lights in two halves.
        const QString next = decoding_.text(state_.NextSyllable);
        carried_ = lit.isEmpty() ? 0 : continuationLength(lit, next);
        printLit(lit + next.left(carried_));
        if (ended)
            host_.showStatus(QStringLiteral("End Of Lyrics"));
        if (pen_ >= 0)
            onScreen_[static_cast<size_t>(pen_)].lit.push_back(syllable);
    }
}

void LyricAdvance::redraw() {
    if (onScreen_.empty())
        return;
    // An erased screen stays so (the song may have ended); if the song goes on, the next
    // tick brings the page back, placed for the new decoding.
    if (!screenKept()) {
        placesStale_ = true;
        return;
    }
    canvas_.repaintPicture();
    drawLines(true);
}

void LyricAdvance::placeRows() {
    const int32_t shift = state_.LyricRowTop - state_.UpperRowY;
    state_.UpperRowY += shift;
    state_.LowerRowY += shift;
    for (DrawnLine& line : onScreen_)
        line.rowTop += shift;
    if (onScreen_.empty() || state_.TitlesVisible != False)
        return;
    // The new size erased the screen or is about to: drawn now, a paused song shows its page.
    canvas_.repaintPicture();
    drawLines(true);
    placesStale_ = false;
}

void LyricAdvance::restore() {
    if (onScreen_.empty() || screenKept())
        return;
    drawLines(placesStale_);
    placesStale_ = false;
}

bool LyricAdvance::drawLines(bool replace) {
    // The pen's line last, so the pen rests where its next syllable is lit.
    for (size_t i = 0; i < onScreen_.size(); ++i)
        if (static_cast<int>(i) != pen_ && !drawLine(onScreen_[i], replace))
            return false;
    if (pen_ >= 0) {
        if (!drawLine(onScreen_[static_cast<size_t>(pen_)], replace))
            return false;
        if (state_.LineReady == False && carried_ > 0)
            printLit(decoding_.text(state_.NextSyllable).left(carried_));
    }
    clearsSeen_ = canvas_.clearCount();
    return true;
}

bool LyricAdvance::drawLine(DrawnLine& drawn, bool replace) {
    if (replace) {
        if (!placeLine(drawn.line, drawn.x))
            return false;
        drawn.fontSize = canvas_.fontSize();
    } else {
        canvas_.setFontSize(drawn.fontSize);
    }
    canvas_.setColour(kShadow);
    printLine(drawn.line, drawn.x, drawn.rowTop);
    canvas_.setColour(kUnsung);
    printLine(drawn.line, drawn.x + kLayerOffset, drawn.rowTop + kLayerOffset);
    canvas_.setColour(kSung);
    canvas_.moveTo(drawn.x, drawn.rowTop + kLayerOffset);
    QString lit;
    for (const std::string& syllable : drawn.lit)
        lit += visibleLyricText(syllable, decoding_);
    printLit(lit);
    return true;
}

// Measured in song time as heard, tempo changes included, from the syllable lit last.
void LyricAdvance::updateCountdown(std::optional<int64_t> heardTick) {
    int wanted = 0;
    if (tempo_ && heardTick && state_.HasLyric != False && !LyricDataAtEnd(state_) &&
        beginsLine(state_.NextSyllable)) {
        const double due = tempo_->milliseconds(state_.NextTick);
        wanted = countdownDots(due - tempo_->milliseconds(lastLitTick_),
                               due - tempo_->milliseconds(*heardTick));
    }
    const bool dotsOnScreen = dotsShown_ > 0 && dotsClears_ == canvas_.clearCount();
    if (wanted == dotsShown_ && (wanted == 0 || dotsOnScreen))
        return;
    if (dotsOnScreen && wanted < dotsShown_) {
        // A dot goes out only under a repaint, which takes the lines with it.
        canvas_.repaintPicture();
        restore();
    }
    dotsShown_ = wanted;
    dotsClears_ = canvas_.clearCount();
    if (wanted == 0)
        return;
    const double penX = canvas_.currentX();
    const double penY = canvas_.currentY();
    const QString row = QString(kDot + u' ').repeated(kCountdownDots).trimmed();
    canvas_.setColour(kSung);
    canvas_.moveTo((state_.DisplayWidth - canvas_.textWidth(row)) / 2,
                   state_.UpperRowY - kDotsRise);
    for (int i = 0; i < wanted; ++i) {
        if (i > 0)
            canvas_.print(QStringLiteral(" "));
        canvas_.print(kDot);
    }
    canvas_.moveTo(penX, penY);
}

void LyricAdvance::rewind() {
    onScreen_.clear();
    pen_ = -1;
    carried_ = 0;
    lastLitTick_ = 0;
    dotsShown_ = 0;
    placesStale_ = false;
}

void LyricAdvance::jumpTo(SongTime at) {
    if (state_.HasLyric == False || !state_.DatFile.isOpen() || !state_.StrFile.isOpen())
        return;
    std::vector<TimedSyllable> starts = timedSyllables(state_.DatFile);
    std::erase_if(starts, [](const TimedSyllable& s) { return !beginsLine(s.syllable); });
    const auto upper = [&](size_t line) { return starts[line].syllable.front() == '\\'; };
    // The line being sung is the last one begun; the page holds the line before it too when
    // that one opened the page on the upper row.
    auto sung = std::find_if(starts.rbegin(), starts.rend(),
                             [&](const TimedSyllable& s) { return s.tick <= at.tick; });
    rewind();
    canvas_.repaintPicture();
    if (sung == starts.rend()) {
        pendAt(0, 0);
        state_.LastRowUpper = True;
        state_.NeedNewLine = False;
        return;
    }
    auto line = static_cast<size_t>(starts.rend() - sung) - 1;
    if (!upper(line) && line > 0 && upper(line - 1))
        --line;
    pendAt(starts[line].datLine, line);
    // Each call draws at most one line and lights what is due of it.
    for (int drawn = 0; drawn < 2 && state_.NeedNewLine != False; ++drawn)
        AdvanceLyric(at);
}

void LyricAdvance::pendAt(size_t datLine, size_t line) {
    // The syllable before counts as the last lit one, for the countdown after a long wait.
    lastLitTick_ = 0;
    for (const TimedSyllable& before : timedSyllables(state_.DatFile))
        if (before.datLine < datLine)
            lastLitTick_ = before.tick;
    // A record without a time (the division line) is due at once, as after a rewind.
    state_.NextTime = 0;
    state_.NextTick = 0;
    state_.DatFile.seek(datLine);
    readNextRecord();
    SplitRecord(state_);
    // The first lyric line is the first of its file that begins one; each after it is the
    // next line of the file, as they are read ahead while the song plays.
    state_.StrFile.rewind();
    ReadNextLyricLine(state_);
    if (line > 0) {
        state_.StrFile.seek(state_.StrFile.tell() + line - 1);
        readAheadLine();
    }
    state_.LastRowUpper = False;
    state_.LineReady = False;
    state_.NeedNewLine = True;
}

bool LyricAdvance::readNextRecord() {
    state_.RawRecord.clear();
    if (state_.HasLyric == False)
        return false;
    // A file that can no longer be read counts as ended, so the lighting loop always ends.
    const bool read = ReadNextRecord(state_);
    if (!read || state_.DatFile.atEnd()) {
        if (!read)
            state_.DatFile.close();
        state_.LyricDataEnded = True;
        return true;
    }
    state_.LyricDataEnded = False;
    return false;
}

void LyricAdvance::fontFailure() {
    device_.stop();
    state_.IsPlaying = False;
    state_.IsStopped = True;
    state_.AutoMode = 0;
    host_.fatal(QStringLiteral("Do Dadoziz Orarav Izuvi are not installed on your system.\n"
                               "You need to Re-Start Windows before running Da Zazide next "
                               "time.\n(You can try to install all included fonts manually)"));
}

} // namespace player
