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

// The song the device plays, read again for its tempo map: the times either side of the bar.
void FrmMain::showSongTimes() {
    QFile played(QStringLiteral("Input.bin"));
    if (!played.open(QIODevice::ReadOnly) || played.size() > kMaxSongFileBytes) {
        songTimes_->songClosed();
        return;
    }
    const QByteArray bytes = played.readAll();
    songTimes_->songOpened(std::span(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                     static_cast<size_t>(bytes.size())),
                           state_.SongLength);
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
    UpdateDeviceState(0);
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
    showSongTimes();

    // On a full disk the extractor's files may be cut short (an empty "Input.dat" would
    // refuse the song for its division): the song plays, without lyric, and says why.
    if (!workFolderFull())
        state_.DatFile = LyricFile::read("Input.dat");
    if (!state_.DatFile.isOpen()) {
        playWithoutLyricData();
        songList_->songAccepted();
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
    songList_->songAccepted();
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
            lyric_.setTitle(i, *captions[i], lyricAdvance_->decoding());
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
}

void FrmMain::refuseSong(const QString& reason) {
    device_.close();
    UpdateDeviceState(0);
    state_.OpenFiles.closeAll();
    state_.DatFile.close();
    state_.StrFile.close();
    playback_->markClosed();
    songTimes_->songClosed();
    LblVersion->setText(reason);
    if (!songList_->moveOnAfterRefusal())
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

// The song as the device plays it; without a readable tempo the lyric counts no one in.
std::optional<lyricsource::TempoMap> FrmMain::songTempo() const {
    QFile song(QStringLiteral("Input.bin"));
    if (!song.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = song.readAll();
    return lyricsource::TempoMap::read({reinterpret_cast<const unsigned char*>(bytes.constData()),
                                        static_cast<size_t>(bytes.size())});
}

int16_t FrmMain::RewindLyric() {
    device_.setStartPosition(0);
    lyricAdvance_->rewind();
    lyricAdvance_->setTempoMap(songTempo());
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
