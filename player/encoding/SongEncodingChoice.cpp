/*
 * Holds the encoding of the song now loaded. Loading takes the stored choice or else detects one,
 * and stepping moves through the list and writes the new one to the store under the same absolute
 * path and size.
 */
#include "SongEncodingChoice.h"

#include "EncodingDetection.h"
#include "EncodingNames.h"

#include <QFileInfo>

namespace player {

SongEncodingChoice::SongEncodingChoice(EncodingStore store)
    : store_(std::move(store)), encoding_(encoding::kWindows1252) {}

void SongEncodingChoice::songLoaded(const QString& songPath, const std::string& lyricBytes) {
    const QFileInfo song(songPath);
    songPath_ = song.absoluteFilePath();
    songSize_ = song.size();
    if (const auto chosen = store_.chosen(songPath_, songSize_))
        encoding_ = chosen->toStdString();
    else
        encoding_ = encoding::detectEncoding(lyricBytes);
}

QString SongEncodingChoice::chooseNext() {
    encoding_ = encoding::nextEncoding(encoding_);
    const QString shown =
        QStringLiteral("Encoding: ") + QString::fromStdString(encoding::displayName(encoding_));
    // Before any song is loaded the path is empty, so the step is shown but nothing is kept.
    if (songPath_.isEmpty())
        return shown;
    if (const auto failure = store_.choose(songPath_, songSize_, QString::fromStdString(encoding_)))
        return shown + QStringLiteral(", not kept: ") + *failure + QStringLiteral(".");
    return shown;
}

} // namespace player
