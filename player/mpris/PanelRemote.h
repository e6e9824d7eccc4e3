#pragma once
// The remote's way into today's player: the panel's own routines, as if its faces were
// clicked. Song time comes from outside (the song clock); until the player can seek or
// change speed it reports a fixed rate of 1.0 and no seeking.
#include "RemoteControlled.h"
#include "about/SongBrowser.h"
#include "about/SongChooser.h"
#include "device/SequencerDevice.h"
#include "state/PlayerState.h"

#include <functional>

namespace player {

class FrmMain;
class FrmLyric;

class PanelRemote : public RemoteControlled {
    Q_OBJECT
public:
    struct SongClock {
        std::function<qint64()> position; // microseconds of song time, 0..length
        std::function<qint64()> length;   // microseconds; 0 when not known
    };

    PanelRemote(FrmMain& panel, FrmLyric& lyric, PlayerState& state, SequencerDevice& device,
                SongClock clock);

    Status status() const override;
    qint64 position() const override { return clock_.position(); }
    qint64 length() const override { return clock_.length(); }
    double rate() const override { return 1.0; }
    double minimumRate() const override { return 1.0; }
    double maximumRate() const override { return 1.0; }
    bool canSeek() const override { return false; }
    Song song() const override { return song_; }

    void play() override;
    void pause() override;
    void playPause() override;
    void stop() override;
    void next() override;
    void previous() override;
    // The device starts only from a position it is given before play: no seeking yet.
    void seek(qint64) override {}
    void setPosition(qint64) override {}
    void setRate(double) override {}
    void openFile(const QString& path) override;
    void raise() override;
    void quit() override;

private:
    // The open dialog's road, with the song given instead of asked for.
    class GivenSong : public SongChooser {
    public:
        SongChoice chooseSong(const QString&) override {
            return {SongChoice::Outcome::Chosen, path};
        }
        QString path;
    };

    void songChosen();
    void deviceStateUpdated();
    void openWaitingFile();
    QString chosenPath() const;

    FrmMain& panel_;
    FrmLyric& lyric_;
    PlayerState& state_;
    SequencerDevice& device_;
    SongClock clock_;
    GivenSong given_;
    SongBrowser browser_;
    bool openWaiting_ = false;
    Status status_ = Status::Stopped;
    Song song_;
    bool lyricRead_ = false; // the lyric file of song_ was read
    qint64 length_ = 0;
};

} // namespace player
