/*
 * Answers the org.mpris.MediaPlayer2 properties with constants and the application id, and passes
 * Raise and Quit straight to the player the remote drives.
 */
#include "MprisRoot.h"

#include "InstallLayout.h"

namespace player {

MprisRoot::MprisRoot(QObject& service, RemoteControlled& player)
    : QDBusAbstractAdaptor(&service), player_(player) {}

QString MprisRoot::identity() const {
    return QStringLiteral("melodeck");
}

// The desktop entry's name without ".desktop", as the remote looks it up.
QString MprisRoot::desktopEntry() const {
    // The length is passed explicitly, so the conversion takes exactly kAppId's characters and
    // does not rely on a terminating NUL after them.
    return QString::fromUtf8(install_layout::kAppId.data(),
                             static_cast<qsizetype>(install_layout::kAppId.size()));
}

QStringList MprisRoot::supportedUriSchemes() const {
    return {QStringLiteral("file")};
}

QStringList MprisRoot::supportedMimeTypes() const {
    return {QStringLiteral("audio/midi"), QStringLiteral("audio/x-midi"),
            QStringLiteral("audio/x-karaoke")};
}

void MprisRoot::Raise() {
    player_.raise();
}

void MprisRoot::Quit() {
    player_.quit();
}

} // namespace player
