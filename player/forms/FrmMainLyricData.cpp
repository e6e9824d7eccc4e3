// FrmMain: opening the extracted song for play and putting its lyric back to the start.
#include "FrmLyric.h"
#include "FrmMain.h"
#include "device/SongTiming.h"
#include "lyricdata/LyricCharset.h"
#include "lyricdata/LyricReading.h"
#include "lyricdata/LyricText.h"
#include "lyricdata/SongLyricBytes.h"
#include "lyricdata/SplitRecord.h"
#include "lyricdata/TitleLines.h"
#include "pipeline/DiskSpace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace player {
namespace {

constexpr int32_t kLongestSong = 32000; // sixteenth notes
const QString kReady = QStringLiteral("Ze Dazarav Uzadiz V208");

} // namespace

// The song the device plays, read again for its tempo map and its channels; empty when it
// cannot be read.
QByteArray FrmMain::readPlayedSong() const {
    QFile played(QStringLiteral("Input.bin"));
    if (!played.open(QIODevice::ReadOnly) || played.size() > kMaxSongFileBytes)
        return {};
    return played.readAll();
}

void FrmMain::songLoaded(const QByteArray& played) {
    session_->songLoaded(QDir(state_.SongFolder).filePath(trimSpaces(TxtPathName->text())),
                         std::span(reinterpret_cast<const unsigned char*>(played.constData()),
                                   static_cast<size_t>(played.size())));
}

void FrmMain::LoadLyricData() {
    // Files of an answer before (a repeated one) are let go rather than left open.
    state_.OpenFiles.closeAll();
    if (auto failure = device_.open("Input.bin")) {
        refuseSong(failure->empty() ? QStringLiteral("Could not open input song.")
                                    : QString::fromStdString(*failure));
        return;
    }
    // The open's device notice: without it the transport faces would never learn that the
    // device can play, and Play would ignore the mouse.
    session_->UpdateDeviceState(0);
    state_.SongLength = device_.length();
    // A damaged song never ends the program: it is refused, with the reason it had.
    if (state_.SongLength > kLongestSong) {
        refuseSong(QStringLiteral("Fatal error while geting song's length."));
        return;
    }
    HScroll1->setRange(0, state_.SongLength);
    HScroll1->setValue(0);
    ProgressBar1->setRange(0, state_.SongLength + 1);
    ProgressBar1->setValue(0);
    // The times either side of the bar.
    const QByteArray played = readPlayedSong();
    if (played.isEmpty())
        songTimes_->songClosed();
    else
        songTimes_->songOpened(std::span(reinterpret_cast<const unsigned char*>(played.constData()),
                                         static_cast<size_t>(played.size())),
                               state_.SongLength);

    // On a full disk the extractor's files may be cut short (an empty "Input.dat" would
    // refuse the song for its division): the song plays, without lyric, and says why.
    if (!workFolderFull())
        state_.DatFile = LyricFile::read("Input.dat");
    if (!state_.DatFile.isOpen()) {
        playWithoutLyricData();
        songLoaded(played);
        session_->songList().songAccepted();
        return;
    }
    std::string divisionLine;
    if (!state_.DatFile.atEnd()) {
        divisionLine = state_.DatFile.readLine().value_or("");
        ConvertStr(divisionLine, 0);
    }
    state_.LyricDataEnded = asFlag<Flag32>(state_.DatFile.atEnd());
    state_.Division = divisionLine.empty() ? 0 : leadingNumber(divisionLine);
    if (state_.Division < 4) {
        refuseSong(QStringLiteral("Error geting division."));
        return;
    }
    session_->songList().songAccepted();
    state_.TicksPer16th = state_.Division / 4;

    // The song's encoding is judged from all its lyric at once; one line is too short.
    encodingChoice_.songLoaded(QDir(state_.SongFolder).filePath(trimSpaces(TxtPathName->text())),
                               readSongLyricBytes());
    lyric_.forgetTitleBytes();
    applyLyricDecoding();
    if (state_.HasLyric != False) {
        state_.StrFile = LyricFile::read("Input.str");
        LblVersion->setText(kReady);
        const auto captions = readTitleLines(state_.OpenFiles, "Input.tit");
        for (size_t i = 0; i < captions.size(); ++i) {
            if (!captions[i])
                continue;
            lyric_.setTitle(i, *captions[i], session_->lyric().decoding());
            lyric_.LblTit[i]->show();
            state_.TitlesVisible = True;
        }
    } else {
        for (QLabel* title : lyric_.LblTit) {
            title->setText(QString());
            title->hide();
        }
    }
    if (lyric_.LblTit[0]->text().isEmpty()) {
        lyric_.LblTit[0]->setText(trimSpaces(TxtPathName->text()));
        lyric_.LblTit[0]->show();
        state_.TitlesVisible = True;
    }
    songLoaded(played);
}

void FrmMain::refuseSong(const QString& reason) {
    device_.close();
    session_->UpdateDeviceState(0);
    state_.OpenFiles.closeAll();
    state_.DatFile.close();
    state_.StrFile.close();
    session_->playback().markClosed();
    songTimes_->songClosed();
    LblVersion->setText(reason);
    if (!session_->songList().moveOnAfterRefusal())
        AutoPlayOff();
}

// The lyric files take a few times the song's size; far less room than that is a full disk.
bool FrmMain::workFolderFull() const {
    constexpr uint64_t kLyricRoomPerSongByte = 4;
    constexpr uint64_t kLyricRoomAtLeast = 64 * 1024;
    const auto songBytes =
        static_cast<uint64_t>(std::max<qint64>(QFileInfo(QStringLiteral("Input.sng")).size(), 0));
    return hasLessRoomThan(state_.WorkFolder,
                           kLyricRoomAtLeast + kLyricRoomPerSongByte * songBytes);
}

// The extractor gave up before it wrote "Input.dat": the song plays, without lyric. The
// status line says why as well as can be told: a full disk first, else the extractor's own
// word when it failed with one, else that there is no lyric data.
void FrmMain::playWithoutLyricData() {
    const bool extractorFailed = state_.HasLyric == False;
    state_.HasLyric = False;
    state_.Division = 0;
    state_.TicksPer16th = 0;
    state_.LyricDataEnded = True;
    if (workFolderFull())
        LblVersion->setText(diskFullForLyricText());
    else if (!extractorFailed)
        LblVersion->setText(QStringLiteral("No lyric data: the song plays without lyric"));
    for (QLabel* title : lyric_.LblTit) {
        title->setText(QString());
        title->hide();
    }
    lyric_.LblTit[0]->setText(trimSpaces(TxtPathName->text()));
    lyric_.LblTit[0]->show();
    state_.TitlesVisible = True;
}

int16_t FrmMain::RewindLyric() {
    device_.setStartPosition(0);
    session_->lyric().rewind();
    state_.NextTime = 0;
    state_.NextTick = 0;
    state_.LastRowUpper = True;
    state_.LineReady = False;
    state_.NeedNewLine = False;

    const char* stage = "getting input midi data.";
    bool read = state_.DatFile.rewind() && ReadNextRecord(state_);
    if (read) {
        state_.LyricDataEnded = asFlag<Flag32>(LyricDataAtEnd(state_));
        stage = "getting lyric data 1.";
        SplitRecord(state_);
        if (state_.HasLyric != False) {
            stage = "getting lyric data 2.";
            read = state_.StrFile.rewind() && ReadNextLyricLine(state_);
        }
    }
    if (state_.HasLyric == False) {
        LblVersion->setText(QStringLiteral("Without Lyric"));
        return True;
    }
    if (!read) {
        LblVersion->setText(QStringLiteral("Error %1.").arg(QLatin1String(stage)));
        return False;
    }
    state_.UpperRowY = state_.LyricRowTop;
    state_.LowerRowY = state_.LyricRowTop + 650;
    Timer2->setInterval(0);
    LblVersion->setText(kReady);
    return True;
}

} // namespace player
