/*
 * Puts two MPRIS adaptors on this one object, exports them on a session bus through start(), and
 * turns the player's statusChanged, songChanged and rateChanged signals into PropertiesChanged
 * signals on the object path. Until start() succeeds, bus_ is empty, so announcements are dropped
 * and the destructor unregisters nothing.
 */
#include "MprisService.h"

#include "MprisPlayer.h"
#include "MprisRoot.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace player {

MprisService::MprisService(RemoteControlled& player, QObject* parent)
    : QObject(parent), player_(player) {
    // Not kept: its parent is this object, which deletes it along with itself.
    new MprisRoot(*this, player_);
    // This object is both the adaptor's parent and the QDBusContext of the call being served; the
    // pointer is kept to read property values when they are announced.
    playerInterface_ = new MprisPlayer(*this, *this, player_);
    connect(&player_, &RemoteControlled::statusChanged, this, [this] {
        announce("org.mpris.MediaPlayer2.Player",
                 {{QStringLiteral("PlaybackStatus"), playerInterface_->playbackStatus()}});
    });
    // canPlay, canPause and canSeek follow the song, so they are announced with its metadata.
    connect(&player_, &RemoteControlled::songChanged, this, &MprisService::announceSong);
    connect(&player_, &RemoteControlled::rateChanged, this, [this] {
        announce("org.mpris.MediaPlayer2.Player", {{QStringLiteral("Rate"), player_.rate()}});
    });
}

MprisService::~MprisService() {
    if (!bus_)
        return;
    bus_->unregisterService(QLatin1String(kServiceName));
    bus_->unregisterObject(QLatin1String(kObjectPath));
}

std::optional<QString> MprisService::start(QDBusConnection bus) {
    if (!bus.isConnected())
        return QStringLiteral("melodeck: no D-Bus session bus, so no media keys or remote "
                              "control (%1)")
            .arg(bus.lastError().message());
    // The object is exported before the name is claimed, so a remote that sees the name finds the
    // object already there.
    if (!bus.registerObject(QLatin1String(kObjectPath), this, QDBusConnection::ExportAdaptors))
        return QStringLiteral("melodeck: the remote control's object cannot be put on the "
                              "D-Bus session bus");
    // Another player of this name on the same bus keeps it: this one goes without a remote.
    if (!bus.registerService(QLatin1String(kServiceName))) {
        // Undone, so a failed start leaves nothing on the bus and bus_ stays empty.
        bus.unregisterObject(QLatin1String(kObjectPath));
        return QStringLiteral("melodeck: %1 is taken on the D-Bus session bus, so this player "
                              "has no media keys or remote control")
            .arg(QLatin1String(kServiceName));
    }
    bus_ = bus;
    return std::nullopt;
}

void MprisService::announce(const char* interface, const QVariantMap& changed) {
    if (!bus_)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The standard PropertiesChanged arguments: the interface, the changed values, and an empty
    // list of invalidated properties.
    signal << QString::fromLatin1(interface) << changed << QStringList();
    bus_->send(signal);
}

void MprisService::announceSong() {
    announce("org.mpris.MediaPlayer2.Player",
             {{QStringLiteral("Metadata"), playerInterface_->metadata()},
              {QStringLiteral("CanPlay"), playerInterface_->canPlay()},
              {QStringLiteral("CanPause"), playerInterface_->canPause()},
              {QStringLiteral("CanSeek"), playerInterface_->canSeek()}});
}

} // namespace player
