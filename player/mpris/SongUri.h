#pragma once
// The one way a remote names a song: a file:// URI. Only what a user could open in the
// open dialog passes: a readable regular file named *.kar or *.mid (any letter case) that
// begins like a Standard MIDI File. At most the first four bytes are read.
#include <QString>
#include <variant>

namespace player {

struct UriRefusal {
    QString errorName; // a D-Bus error name
    QString message;   // for the user, ending in "."
};

// The song's absolute path with "..", "." and links resolved, or why the URI is refused.
std::variant<QString, UriRefusal> songFileOfUri(const QString& uri);

} // namespace player
