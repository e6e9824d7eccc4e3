#pragma once
// The remote's way into the player: the session's controls, as the keys and the panel's
// faces use them; the open dialog's road for a song to open; the lyric screen's titles and
// the lyric file for what is told of the song. Song time is as written (the song's own
// tempo), as the panel shows it; the rate is the tempo.
#include "RemoteControlled.h"
#include "about/SongBrowser.h"
#include "about/SongChooser.h"
#include "device/SequencerDevice.h"
#include "session/PlayerSession.h"
#include "state/PlayerState.h"

namespace player {

class FrmMain;
class FrmLyric;

class SessionRemote : public RemoteControlled {
    Q_OBJECT
public:
    SessionRemote(FrmMain& panel, FrmLyric& lyric, PlayerState& state, SequencerDevice& device);

    Status status() const override;
    qint64 position() const override;
    qint64 length() const override;
    double rate() const override;
    double minimumRate() const override;
    double maximumRate() const override;
    bool canSeek() const override;
    Song song() const override { return song_; }

    void play() override;
    void pause() override;
    void playPause() override;
    void stop() override;
    void next() override;
    void previous() override;
    void seek(qint64 offset) override;
    void setPosition(qint64 position) override;
    void setRate(double rate) override;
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
    PlayerSession& session_;
    GivenSong given_;
    SongBrowser browser_;
    bool openWaiting_ = false;
    Status status_ = Status::Stopped;
    Song song_;
    bool lyricRead_ = false; // the lyric file of song_ was read
    qint64 length_ = 0;
};

} // namespace player
