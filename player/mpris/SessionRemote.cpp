#include "SessionRemote.h"

#include "LyricPlainText.h"
#include "device/DeviceMode.h"
#include "forms/FrmLyric.h"
#include "forms/FrmMain.h"
#include "lyricdata/LyricText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cmath>

namespace player {
namespace {

// A lyric beyond this is no karaoke song's; the remote gets none rather than megabytes.
constexpr qint64 kLongestLyricFile = 1024 * 1024;

// Read in the encoding the lyric screen shows it in.
QString lyricOfWorkFolder(const QString& workFolder, std::string_view encoding) {
    QFile file(QDir(workFolder).filePath(QStringLiteral("Input.str")));
    if (file.size() > kLongestLyricFile || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return lyricPlainText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                          encoding);
}

} // namespace

SessionRemote::SessionRemote(FrmMain& panel, FrmLyric& lyric, PlayerState& state,
                             SequencerDevice& device)
    : panel_(panel), lyric_(lyric), state_(state), device_(device), session_(panel.session()),
      browser_(state, panel, *panel.TxtPathName, *panel.FileListForm->FileList, given_) {
    connect(panel_.TxtPathName, &TextBox::Change, this, &SessionRemote::songChosen);
    // Queued: the device's state is announced before the loader has put up the titles.
    connect(&panel_.session().playback(), &Playback::deviceStateUpdated, this,
            &SessionRemote::deviceStateUpdated, Qt::QueuedConnection);
    connect(&session_, &PlayerSession::songMoved, this,
            [this](int64_t milliseconds) { emit positionJumped(milliseconds * 1000); });
    connect(&session_, &PlayerSession::tempoChanged, this, &RemoteControlled::rateChanged);
    // The start loaded the first song before there was a remote.
    status_ = status();
    if (!panel_.TxtPathName->text().isEmpty()) {
        songChosen();
        deviceStateUpdated();
    }
}

RemoteControlled::Status SessionRemote::status() const {
    switch (device_.mode()) {
    case ModePlaying:
    case ModeSeeking:
        return Status::Playing;
    case ModePaused:
        return Status::Paused;
    default:
        return Status::Stopped;
    }
}

qint64 SessionRemote::position() const {
    return session_.positionMilliseconds() * 1000;
}

qint64 SessionRemote::length() const {
    return session_.lengthMilliseconds() * 1000;
}

double SessionRemote::rate() const {
    return session_.tempoPercent() / 100.0;
}

double SessionRemote::minimumRate() const {
    return PlayerSession::kSlowestTempo / 100.0;
}

double SessionRemote::maximumRate() const {
    return PlayerSession::kFastestTempo / 100.0;
}

bool SessionRemote::canSeek() const {
    return device_.canPlay();
}

void SessionRemote::play() {
    // The Play face starts a paused song from its beginning; a remote's Play resumes it.
    if (status() == Status::Paused)
        session_.PauseResume();
    else
        session_.PlaySong();
}

void SessionRemote::pause() {
    if (status() == Status::Playing)
        session_.PauseResume();
}

void SessionRemote::playPause() {
    session_.playPause();
}

void SessionRemote::stop() {
    session_.stop();
}

void SessionRemote::next() {
    session_.nextSong();
}

void SessionRemote::previous() {
    session_.previousSong();
}

void SessionRemote::seek(qint64 offset) {
    session_.seekTo((position() + offset) / 1000);
}

void SessionRemote::setPosition(qint64 position) {
    session_.seekTo(position / 1000);
}

void SessionRemote::setRate(double rate) {
    session_.setTempoPercent(static_cast<int>(std::lround(rate * 100)));
}

// A burst of opens loads only the last: each would start the song pipeline afresh.
void SessionRemote::openFile(const QString& path) {
    given_.path = path;
    if (openWaiting_)
        return;
    openWaiting_ = true;
    QTimer::singleShot(0, this, &SessionRemote::openWaitingFile);
}

void SessionRemote::openWaitingFile() {
    openWaiting_ = false;
    browser_.CmdBrowse_Click();
}

void SessionRemote::raise() {
    panel_.show();
    panel_.raise();
    panel_.activateWindow();
}

// Power-off ends the program: the remote's call is answered first.
void SessionRemote::quit() {
    QTimer::singleShot(0, &panel_, [this] { panel_.CmdOff_Click(); });
}

void SessionRemote::songChosen() {
    Song chosen;
    chosen.number = song_.number + 1;
    chosen.path = chosenPath();
    chosen.title = QFileInfo(chosen.path).completeBaseName();
    song_ = std::move(chosen);
    lyricRead_ = false;
    length_ = length();
    emit songChanged();
}

// What is known of the song grows once the extractor has answered (its title lines, its
// lyric) and once the device has opened it (its length).
void SessionRemote::deviceStateUpdated() {
    if (const Status now = status(); now != status_) {
        status_ = now;
        emit statusChanged();
    }
    Song now = song_;
    if (now.number != 0 && state_.HasLyric != False && state_.LyricReplyReceived != False) {
        // Without title lines the loader shows the chosen path as the first one.
        const QString first = lyric_.LblTit[0]->text().trimmed();
        if (!first.isEmpty() && first != trimSpaces(panel_.TxtPathName->text())) {
            now.title = first;
            now.artist = lyric_.LblTit[1]->text().trimmed();
        }
        if (!lyricRead_) {
            now.lyric = lyricOfWorkFolder(state_.WorkFolder, panel_.encodingChoice().encoding());
            lyricRead_ = true;
        }
    }
    if (now.title != song_.title || now.artist != song_.artist || now.lyric != song_.lyric ||
        length() != length_) {
        song_ = std::move(now);
        length_ = length();
        emit songChanged();
    }
}

// A bare name is a song of the song folder; the open dialog gives whole paths.
QString SessionRemote::chosenPath() const {
    const QString chosen = trimSpaces(panel_.TxtPathName->text());
    return QFileInfo(QDir(state_.SongFolder).filePath(chosen)).absoluteFilePath();
}

} // namespace player
