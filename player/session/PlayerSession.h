#pragma once
// The player while songs are loaded and sung: the transport, the song list and auto-play,
// the lyric and the clock it is lit by, the status tick that moves them on, and every
// control a singer has. The panel's faces, the keys and the remote all act through here;
// the windows only show what it decides. Everything runs on the user-interface thread.
#include "SingerControls.h"
#include "device/MelodyGuide.h"
#include "device/SequencerDevice.h"
#include "lyric/LyricAdvance.h"
#include "panel/TransportFaces.h"
#include "playback/Playback.h"
#include "random/RandomPick.h"
#include "songlist/SongList.h"
#include "state/AutoPlayLamps.h"
#include "state/PlayerState.h"
#include "status/LyricClock.h"
#include "status/MainLoop.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <span>

namespace player {

class PlayerSession : public QObject, public SingerControls, public TransportFaces {
    Q_OBJECT
public:
    // The controls the session shows its state in, and what it asks of the windows.
    struct Parts {
        MainLoop::Parts tick;
        FileListBox& FileList;
        TextBox& TxtPathName;
        LyricCanvas& lyricCanvas;
    };
    struct Windows {
        std::function<int16_t()> RewindLyric; // True when the song may play from its start
        std::function<void()> restartPictureTimer;
        std::function<void(int)> changeKeyTo; // half steps from the song's own
        std::function<int()> key;
        std::function<void()> nextEncoding;
        std::function<void()> toggleLookAhead;
    };

    static constexpr int kSlowestTempo = 50; // percent of the song's own
    static constexpr int kFastestTempo = 200;
    static constexpr int kTempoStep = 5;
    static constexpr int kOffsetStep = 50; // milliseconds

    PlayerSession(PlayerState& state, SequencerDevice& device, Parts parts, AutoPlayLamps& lamps,
                  LyricAdvanceHost& lyricHost, UniformDraw draw, Windows windows);

    Playback& playback() { return playback_; }
    SongList& songList() { return songList_; }
    LyricAdvance& lyric() { return lyric_; }
    LyricClock& lyricClock() { return clock_; }
    // What the device's status tick runs.
    void StatusTick() { mainLoop_.StatusTick(); }

    // A song was loaded and its lyric read (`played`: the song as the device plays it): the
    // lyric's clock, the singer's offset for it, its melody channel.
    void songLoaded(const QString& song, std::span<const unsigned char> played);

    // The panel's transport faces and song steps.
    void PlaySong() override { playback_.PlaySong(); }
    void PauseResume() override { playback_.PauseResume(); }
    void StopSong() override { playback_.StopSong(); }
    void PrevSong() override { songList_.PrevSong(); }
    void NextSong() override { songList_.NextSong(); }
    void CmdAuto_Click() override { songList_.CmdAuto_Click(); }
    void UpdateDeviceState(int32_t ignored) override { playback_.UpdateDeviceState(ignored); }

    void playPause() override;
    void stop() override { StopSong(); }
    void seekBy(int64_t milliseconds) override;
    void previousSong() override { PrevSong(); }
    void nextSong() override { NextSong(); }
    void stepKey(int semitones) override;
    void stepTempo(int steps) override;
    void stepLyricOffset(int steps) override;
    void cycleMelodyGuide() override;
    void nextEncoding() override { windows_.nextEncoding(); }
    void toggleLookAhead() override { windows_.toggleLookAhead(); }

    // Jumps to a moment of song time as written (milliseconds from the start, at the song's
    // own tempo), clamped to the song; only a playing or paused song moves.
    void seekTo(int64_t milliseconds);
    // Song time as written, of what is heard now and of the whole song; 0 when not known.
    int64_t positionMilliseconds() const;
    int64_t lengthMilliseconds() const;
    int tempoPercent() const { return tempoPercent_; }
    void setTempoPercent(int percent);
    int lyricOffset() const { return clock_.offset(); }
    MelodyGuide melodyGuide() const { return guide_; }
    // The loaded song's melody channel, 0..15; none when no channel follows its lyric.
    std::optional<int> melodyChannel() const { return melodyChannel_; }

signals:
    // The song was moved rather than played on; where it is now, milliseconds as written.
    void songMoved(int64_t milliseconds);
    void tempoChanged();
    void melodyGuideChanged();

private:
    bool songMovable() const;
    void say(const QString& text);

    PlayerState& state_;
    SequencerDevice& device_;
    Parts parts_;
    Windows windows_;
    Playback playback_;
    SongList songList_;
    LyricAdvance lyric_;
    LyricClock clock_;
    MainLoop mainLoop_;
    int tempoPercent_ = 100;
    MelodyGuide guide_ = MelodyGuide::Normal; // the singer's choice, kept from song to song
    std::optional<int> melodyChannel_;
    QString song_;
    // The singer's lyric offset of each song sung this session.
    std::map<QString, int32_t> offsets_;
};

} // namespace player
