#include "PanelRemote.h"

#include "LyricPlainText.h"
#include "device/DeviceMode.h"
#include "forms/FrmLyric.h"
#include "forms/FrmMain.h"
#include "lyricdata/LyricText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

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

PanelRemote::PanelRemote(FrmMain& panel, FrmLyric& lyric, PlayerState& state,
                         SequencerDevice& device, SongClock clock)
    : panel_(panel), lyric_(lyric), state_(state), device_(device), clock_(std::move(clock)),
      browser_(state, panel, *panel.TxtPathName, *panel.FileListForm->FileList, given_) {
    connect(panel_.TxtPathName, &TextBox::Change, this, &PanelRemote::songChosen);
    // Queued: the device's state is announced before the loader has put up the titles.
    connect(&panel_.playback(), &Playback::deviceStateUpdated, this,
            &PanelRemote::deviceStateUpdated, Qt::QueuedConnection);
    // The start loaded the first song before there was a remote.
    status_ = status();
    if (!panel_.TxtPathName->text().isEmpty()) {
        songChosen();
        deviceStateUpdated();
    }
}

RemoteControlled::Status PanelRemote::status() const {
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

void PanelRemote::play() {
    // The Play face starts a paused song from its beginning; a remote's Play resumes it.
    if (status() == Status::Paused)
        panel_.PauseResume();
    else
        panel_.PlaySong();
}

void PanelRemote::pause() {
    if (status() == Status::Playing)
        panel_.PauseResume();
}

void PanelRemote::playPause() {
    if (status() == Status::Stopped)
        panel_.PlaySong();
    else
        panel_.PauseResume();
}

void PanelRemote::stop() {
    panel_.StopSong();
}

void PanelRemote::next() {
    panel_.NextSong();
}

void PanelRemote::previous() {
    panel_.PrevSong();
}

// A burst of opens loads only the last: each would start the song pipeline afresh.
void PanelRemote::openFile(const QString& path) {
    given_.path = path;
    if (openWaiting_)
        return;
    openWaiting_ = true;
    QTimer::singleShot(0, this, &PanelRemote::openWaitingFile);
}

void PanelRemote::openWaitingFile() {
    openWaiting_ = false;
    browser_.CmdBrowse_Click();
}

void PanelRemote::raise() {
    panel_.show();
    panel_.raise();
    panel_.activateWindow();
}

// Power-off ends the program: the remote's call is answered first.
void PanelRemote::quit() {
    QTimer::singleShot(0, &panel_, [this] { panel_.CmdOff_Click(); });
}

void PanelRemote::songChosen() {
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
void PanelRemote::deviceStateUpdated() {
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
QString PanelRemote::chosenPath() const {
    const QString chosen = trimSpaces(panel_.TxtPathName->text());
    return QFileInfo(QDir(state_.SongFolder).filePath(chosen)).absoluteFilePath();
}

} // namespace player
