#pragma once
// The player on the D-Bus session bus as an MPRIS 2 media player, so that media keys,
// playerctl and phone remotes reach it: the name org.mpris.MediaPlayer2.melodeck with the
// object /org/mpris/MediaPlayer2, and the remote's changes announced as they happen.
#include "RemoteControlled.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <optional>

namespace player {

class MprisPlayer;

class MprisService : public QObject, public QDBusContext {
    Q_OBJECT
public:
    static constexpr const char* kServiceName = "org.mpris.MediaPlayer2.melodeck";
    static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";

    explicit MprisService(RemoteControlled& player, QObject* parent = nullptr);
    ~MprisService() override;

    // Puts the player on the bus. No value on success; else a one-line reason (no bus, the
    // name is taken), and the player simply goes on without a remote.
    std::optional<QString> start(QDBusConnection bus);

private:
    void announce(const char* interface, const QVariantMap& changed);
    void announceSong();

    RemoteControlled& player_;
    MprisPlayer* playerInterface_ = nullptr;
    std::optional<QDBusConnection> bus_;
};

} // namespace player
