/*
 * Runs the extractor on one song and turns its output files into an ExportedLyric. exportLyric
 * makes a temporary working folder, enters it, copies the song in, and checks that the song is
 * playable MIDI with a tempo map. It then runs the extractor, after which readLyricFiles collects
 * titles and timed records, times each syllable through the tempo map and decodes every text at
 * once. Each failing step returns a one-line message instead of a lyric.
 */
#include "LyricExport.h"

#include "Spawn.h"
#include "device/SongTiming.h"
#include "encoding/EncodingStore.h"
#include "encoding/SongLyricText.h"
#include "lyricdata/LyricCharset.h"
#include "lyricdata/LyricReading.h"
#include "lyricdata/LyricText.h"
#include "lyricdata/SplitRecord.h"
#include "lyricdata/TitleLines.h"
#include "lyricsource/TempoMap.h"
#include "pipeline/ExtractorRun.h"
#include "pipeline/SongCopy.h"
#include "state/PlayerState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

namespace lyricexport {
namespace {

// A message of the extractor's: plain bytes, shown as the player shows them.
QString decodeMessage(std::string_view bytes) {
    return player::lyricBytesToText(bytes);
}

// The lyric's texts are bytes until the whole song has been read: its encoding is judged
// from all of them, or is the one the user chose for the song in the player.
class LyricTexts {
public:
    // Keeps the bytes of a text; its place in the lyric is filled in by decode().
    void add(std::string bytes) { bytes_.push_back(std::move(bytes)); }

    // The texts in the order they were added, and the encoding they were read in.
    encoding::SongLyricText decode(const QString& songPath) const {
        const QFileInfo song(songPath);
        // A choice the user saved for this song, keyed by its absolute path and size, is passed to
        // the decoder. With no choice, an empty name is passed on.
        const auto chosen = player::EncodingStore().chosen(song.absoluteFilePath(), song.size());
        return encoding::decodeSongLyric(bytes_, chosen ? chosen->toStdString() : std::string());
    }

private:
    std::vector<std::string> bytes_;
};

// The extractor and the readers address the working files by bare names.
class InFolder {
public:
    // The destructor returns to the earlier folder even when entering failed, so every early
    // return of exportLyric leaves the process where it started.
    explicit InFolder(const QString& folder) : before_(QDir::currentPath()) {
        entered_ = QDir::setCurrent(folder);
    }
    ~InFolder() { QDir::setCurrent(before_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    bool entered() const { return entered_; }

private:
    QString before_;
    bool entered_ = false;
};

std::vector<unsigned char> readAll(const char* name) {
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

QString extractorMessage() {
    player::TextFileTable files;
    const int16_t msg = files.openForInput("Error1.msg");
    // Only the first line of Error1.msg is used. A missing file or an empty first line gives the
    // fixed message.
    const auto line = msg != 0 ? files.readLine(msg) : std::nullopt;
    return line && !line->empty() ? decodeMessage(*line)
                                  : QStringLiteral("the extractor failed without a word");
}

std::optional<QString> readLyricFiles(const lyricsource::TempoMap& tempo, const QString& songPath,
                                      ExportedLyric& out) {
    player::PlayerState state;
    LyricTexts texts;
    // Each non-empty title takes an empty slot now. Its text is filled in from the decoded bytes
    // later, in the same order.
    for (const auto& caption : player::readTitleLines(state.OpenFiles, "Input.tit"))
        if (caption && !caption->empty()) {
            texts.add(*caption);
            out.titles.emplace_back();
        }

    state.DatFile = player::LyricFile::read("Input.dat");
    if (!state.DatFile.isOpen() || !player::ReadNextRecord(state))
        return QStringLiteral("the extractor wrote no timed records");
    // The first record holds the division. A value under 4 would make TicksPer16th 0.
    state.Division = player::leadingNumber(state.RawRecord);
    if (state.Division < 4)
        return QStringLiteral("Error geting division.");
    state.TicksPer16th = state.Division / 4;
    // The loop stops at the end of the file, or at an empty record, which ReadNextRecord gives
    // once only empty lines are left.
    while (player::ReadNextRecord(state) && !state.RawRecord.empty()) {
        player::SplitRecord(state);
        std::string_view bytes = state.NextSyllable;
        if (bytes.empty())
            continue;
        const bool mark = bytes.front() == '/' || bytes.front() == '\\';
        // A syllable before any mark still opens a first line, so the lyric never starts without
        // one. A backslash mark opens a page.
        if (mark || out.lines.empty())
            out.lines.push_back({bytes.front() == '\\', {}});
        if (mark)
            bytes.remove_prefix(1);
        texts.add(std::string(bytes));
        out.lines.back().syllables.push_back(
            {{}, std::llround(tempo.milliseconds(state.NextTick))});
    }
    if (out.lines.empty())
        return QStringLiteral("the song holds no lyric");

    const encoding::SongLyricText decoded = texts.decode(songPath);
    out.encoding = QString::fromStdString(decoded.encoding);
    // decode returns the texts in the order they were added: titles first, then syllables line by
    // line. The two loops below take them back in that same order.
    auto text = decoded.lines.begin();
    for (QString& title : out.titles)
        title = QString::fromStdString(*text++);
    for (LyricLine& line : out.lines)
        for (TimedSyllable& syllable : line.syllables)
            syllable.text = QString::fromStdString(*text++);
    return std::nullopt;
}

} // namespace

std::variant<ExportedLyric, QString> exportLyric(const QString& songPath,
                                                 const QString& programFolder) {
    const QString song = QFileInfo(songPath).absoluteFilePath();
    // QTemporaryDir fills in the XXXXXX. The folder and everything in it are removed when work
    // goes out of scope.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/melodeck-lyric-XXXXXX"));
    if (!work.isValid())
        return QStringLiteral("cannot make a working folder: %1").arg(work.errorString());
    // This is declared after work so that it is destroyed first: the process leaves the folder
    // before the folder is removed.
    const InFolder inWork(work.path());
    if (!inWork.entered())
        return QStringLiteral("cannot enter the working folder %1").arg(work.path());

    if (auto failure = player::copySongToWorkingFiles(song))
        return *failure;
    // The sequencer's own test: a file it would not play is no song to sing either.
    const std::vector<unsigned char> played = readAll("Input.bin");
    const auto timing = player::readSongTiming(played);
    if (const auto* failure = std::get_if<std::string>(&timing))
        return failure->empty() ? QStringLiteral("not a Standard MIDI song")
                                : QString::fromStdString(*failure);
    const auto tempo = lyricsource::TempoMap::read(played);
    if (!tempo)
        return QStringLiteral("not a Standard MIDI song");

    // A negative code means the program could not be started. Any other non-zero code is the
    // extractor's refusal, explained by its message file.
    const int code = platform::runAndWait(player::kTextpullProgram, {"1"},
                                          QFile::encodeName(programFolder).toStdString());
    if (code < 0)
        return QStringLiteral("Could not start %1.").arg(QLatin1String(player::kTextpullProgram));
    if (code != 0)
        return QStringLiteral("no lyric: %1").arg(extractorMessage());

    ExportedLyric lyric;
    if (auto failure = readLyricFiles(*tempo, song, lyric))
        return *failure;
    return lyric;
}

} // namespace lyricexport
