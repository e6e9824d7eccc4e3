/*
 * Builds the player's session parts and routes every singer control to them. The constructor
 * builds Playback before the SongList and MainLoop that take it by reference, and builds MainLoop
 * after the lyric and clock it uses; the header's member order fixes this. songLoaded gives one
 * tempo map to both the lyric and its clock, and restores the song's kept offset. Jumps turn
 * milliseconds into ticks through that map, then move the device, the lyric and the main loop in
 * that order.
 */
#include "PlayerSession.h"

#include "device/DeviceMode.h"
#include "lyricdata/TimedSyllables.h"
#include "melody/MelodyChannel.h"

#include <algorithm>
#include <cmath>

namespace player {

// windows_ is declared before playback_, so its callbacks exist when Playback copies them; moving
// a member above one it is built from would hand it an unbuilt object.
PlayerSession::PlayerSession(PlayerState& state, SequencerDevice& device, Parts parts,
                             AutoPlayLamps& lamps, LyricAdvanceHost& lyricHost, UniformDraw draw,
                             Windows windows)
    : state_(state), device_(device), parts_(parts), windows_(std::move(windows)),
      playback_(state, device, parts.tick.Timer2, parts.tick.LblVersion, lamps,
                windows_.RewindLyric, windows_.restartPictureTimer),
      songList_(state, device, playback_, parts.FileList, parts.TxtPathName, parts.tick.Timer2,
                lamps, parts.tick.LblVersion, std::move(draw)),
      lyric_(state, parts.lyricCanvas, lyricHost, device), clock_(state, device),
      mainLoop_(state, device, clock_, parts.tick, lamps, playback_, songList_, lyric_) {}

void PlayerSession::songLoaded(const QString& song, std::span<const unsigned char> played) {
    song_ = song;
    std::optional<lyricsource::TempoMap> tempo = lyricsource::TempoMap::read(played);
    lyric_.setTempoMap(tempo);
    clock_.setTempoMap(std::move(tempo));
    // A song not adjusted this session starts at offset 0; one sung before gets back the offset
    // the singer left it at.
    const auto kept = offsets_.find(song);
    clock_.setOffset(kept == offsets_.end() ? 0 : kept->second);

    std::vector<int64_t> syllableTicks;
    if (state_.HasLyric != False)
        for (const TimedSyllable& syllable : timedSyllables(state_.DatFile))
            syllableTicks.push_back(syllable.tick);
    melodyChannel_ = findMelodyChannel(played, syllableTicks).channel;
    // The current guide is sent with the new channel, so the singer's choice carries over from
    // song to song.
    device_.setMelodyGuide(melodyChannel_, guide_);
    emit melodyGuideChanged();
}

// Playing or paused goes to PauseResume; any other mode, stopped included, goes to PlaySong.
void PlayerSession::playPause() {
    const int32_t mode = device_.mode();
    if (mode == ModePlaying || mode == ModePaused)
        PauseResume();
    else
        PlaySong();
}

bool PlayerSession::songMovable() const {
    const int32_t mode = device_.mode();
    // A stopped song never moves, so after a jump past the end Play still starts from the
    // beginning.
    return device_.canPlay() && clock_.tempoMap() && (mode == ModePlaying || mode == ModePaused);
}

int64_t PlayerSession::positionMilliseconds() const {
    if (!device_.canPlay() || !clock_.tempoMap())
        return 0;
    return std::llround(clock_.tempoMap()->milliseconds(device_.audibleTime().tick));
}

int64_t PlayerSession::lengthMilliseconds() const {
    if (!device_.canPlay() || !clock_.tempoMap())
        return 0;
    const lyricsource::TempoMap& tempo = *clock_.tempoMap();
    // length() counts sixteenths: times division / 4 gives ticks, widened first so the product
    // cannot overflow 32 bits; at division 480, 200 sixteenths are 24000 ticks.
    return std::llround(tempo.milliseconds(int64_t{device_.length()} * tempo.division() / 4));
}

void PlayerSession::seekTo(int64_t milliseconds) {
    if (!songMovable())
        return;
    const lyricsource::TempoMap& tempo = *clock_.tempoMap();
    const int64_t lastTick = int64_t{device_.length()} * tempo.division() / 4;
    // Clamped to the song: -5000 ms becomes tick 0, and a time past the end becomes the last tick,
    // where the song ends.
    const int64_t tick =
        std::clamp<int64_t>(tempo.tickAt(static_cast<double>(milliseconds)), 0, lastTick);
    device_.seek(tick);
    // Ticks back to sixteenths: tick 2400 at division 480 is 2400 * 4 / 480 = 20.
    const SongTime to{static_cast<int32_t>(tick * 4 / tempo.division()), tick};
    lyric_.jumpTo(clock_.at(tick));
    mainLoop_.songMoved(to);
    // Reported from the clamped tick, so listeners learn where the song is, not what was asked.
    emit songMoved(std::llround(tempo.milliseconds(tick)));
}

// The step is song time, as the times beside the bar count it, whatever the tempo.
void PlayerSession::seekBy(int64_t milliseconds) {
    seekTo(positionMilliseconds() + milliseconds);
}

void PlayerSession::stepKey(int semitones) {
    if (!device_.canPlay())
        return;
    windows_.changeKeyTo(windows_.key() + semitones);
}

// Given to the device as a factor: 190 plus three steps of 5 is 205, clamped to 200, a factor of
// 2.0.
void PlayerSession::setTempoPercent(int percent) {
    tempoPercent_ = std::clamp(percent, kSlowestTempo, kFastestTempo);
    device_.setTempo(tempoPercent_ / 100.0);
    say(QStringLiteral("Tempo %1 %").arg(tempoPercent_));
    emit tempoChanged();
}

void PlayerSession::stepTempo(int steps) {
    setTempoPercent(tempoPercent_ + steps * kTempoStep);
}

void PlayerSession::stepLyricOffset(int steps) {
    clock_.setOffset(clock_.offset() + steps * kOffsetStep);
    // Kept from the clock after setting it, so the song keeps whatever offset the clock holds.
    if (!song_.isEmpty())
        offsets_[song_] = clock_.offset();
    const int32_t offset = clock_.offset();
    say(offset == 0 ? QStringLiteral("Lyric offset 0 ms")
                    : QStringLiteral("Lyric %1 ms %2")
                          .arg(std::abs(offset))
                          .arg(offset > 0 ? QStringLiteral("later") : QStringLiteral("earlier")));
    // A paused song shows the lyric where the new offset puts it.
    if (songMovable() && device_.mode() == ModePaused)
        lyric_.jumpTo(clock_.now());
}

void PlayerSession::cycleMelodyGuide() {
    switch (guide_) {
    case MelodyGuide::Normal:
        guide_ = MelodyGuide::Muted;
        break;
    case MelodyGuide::Muted:
        guide_ = MelodyGuide::Solo;
        break;
    case MelodyGuide::Solo:
        guide_ = MelodyGuide::Normal;
        break;
    }
    // Sent even when no channel was found, in which case the message says so; a shown channel
    // counts from 1, so channel 9 reads as channel 10.
    device_.setMelodyGuide(melodyChannel_, guide_);
    if (guide_ == MelodyGuide::Normal)
        say(QStringLiteral("Melody guide: as written"));
    else if (!melodyChannel_)
        say(QStringLiteral("No melody line found in this song."));
    else
        say(QStringLiteral("Melody guide: %1 (channel %2)")
                .arg(guide_ == MelodyGuide::Muted ? QStringLiteral("muted")
                                                  : QStringLiteral("alone"))
                .arg(*melodyChannel_ + 1));
    emit melodyGuideChanged();
}

void PlayerSession::say(const QString& text) {
    parts_.tick.LblVersion.setText(text);
}

} // namespace player
