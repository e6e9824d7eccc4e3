#pragma once
// The encoding the current song's lyric is read in: the one the user chose for the song
// before, else the one detected from its lyric bytes; the user steps through the others.
#include "EncodingStore.h"

#include <QString>
#include <string>

namespace player {

class SongEncodingChoice {
public:
    explicit SongEncodingChoice(EncodingStore store = EncodingStore());

    // songPath: the song the user chose (a path the store keys it by); lyricBytes: all its
    // lyric bytes, undone from the lyric files' ring encoding.
    void songLoaded(const QString& songPath, const std::string& lyricBytes);

    const std::string& encoding() const { return encoding_; }

    // Steps on to the next encoding and keeps it for the song. Gives the status line's
    // text: the encoding's name, or why it could not be kept (ending in ".").
    QString chooseNext();

private:
    EncodingStore store_;
    QString songPath_;
    qint64 songSize_ = -1;
    std::string encoding_;
};

} // namespace player
