#pragma once
// Whether a write failed because the disk is full, so the user is told that, not a riddle.
#include <QString>
#include <cstdint>

namespace player {

// The failure of a write (its errno) is the disk or the user's quota being full, or a file
// size limit, which the user meets the same way.
bool isDiskFull(int writeErrno);

// Fewer than `needed` bytes are free for this user in the folder's file system (statvfs).
// False when that cannot be told.
bool hasLessRoomThan(const QString& folder, uint64_t needed);

// The status line's texts when the disk of the working folder is full: for the song's copy,
// and for a lyric that could not be written (the song plays all the same).
QString diskFullForSongText();
QString diskFullForLyricText();

} // namespace player
