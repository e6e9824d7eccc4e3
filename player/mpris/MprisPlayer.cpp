/*
 * Answers the MPRIS player interface on a D-Bus service object by forwarding each call and
 * property read to RemoteControlled, and turns its positionJumped signal into Seeked. Song number
 * 0 stands for no song: it maps to the reserved no-track path, leaves metadata with only the track
 * id and makes seeking do nothing. call_ is the D-Bus context of the incoming call, used to send
 * OpenUri's error reply.
 */
#include "MprisPlayer.h"

#include "SongUri.h"

#include <QUrl>
#include <algorithm>
#include <cmath>
#include <limits>

namespace player {

MprisPlayer::MprisPlayer(QObject& service, const QDBusContext& call, RemoteControlled& player)
    : QDBusAbstractAdaptor(&service), call_(call), player_(player) {
    connect(&player_, &RemoteControlled::positionJumped, this, &MprisPlayer::Seeked);
}

QDBusObjectPath MprisPlayer::trackId(quint64 songNumber) {
    // The path MPRIS reserves for "no track".
    if (songNumber == 0)
        return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    // A path built from the song number lets SetPosition tell whether a client's track id still
    // names the current song.
    return QDBusObjectPath(QStringLiteral("/org/melodeck/song/%1").arg(songNumber));
}

QString MprisPlayer::playbackStatus() const {
    switch (player_.status()) {
    case RemoteControlled::Status::Playing:
        return QStringLiteral("Playing");
    case RemoteControlled::Status::Paused:
        return QStringLiteral("Paused");
    case RemoteControlled::Status::Stopped:
        break;
    }
    // Stopped, and any value the switch does not name, end here.
    return QStringLiteral("Stopped");
}

QVariantMap MprisPlayer::metadata() const {
    const RemoteControlled::Song song = player_.song();
    QVariantMap data{{QStringLiteral("mpris:trackid"), QVariant::fromValue(trackId(song.number))}};
    if (song.number == 0)
        return data;
    // A length of 0 or less is left out rather than published.
    if (const qint64 length = player_.length(); length > 0)
        data.insert(QStringLiteral("mpris:length"), QVariant::fromValue(qlonglong{length}));
    data.insert(QStringLiteral("xesam:title"), song.title);
    if (!song.artist.isEmpty())
        data.insert(QStringLiteral("xesam:artist"), QStringList{song.artist});
    data.insert(QStringLiteral("xesam:url"),
                QUrl::fromLocalFile(song.path).toString(QUrl::FullyEncoded));
    if (!song.lyric.isEmpty())
        data.insert(QStringLiteral("xesam:asText"), song.lyric);
    return data;
}

void MprisPlayer::setRate(double rate) {
    // A NaN rate is ignored, because clamp would pass it through unchanged.
    if (std::isnan(rate))
        return;
    // MPRIS: a rate of 0 is a pause, not a speed.
    if (rate == 0.0) {
        player_.pause();
        return;
    }
    // Out-of-range rates are pulled to the limits, e.g. 4 with a maximum of 2 becomes 2. setRate
    // runs only when the rate changes.
    rate = std::clamp(rate, player_.minimumRate(), player_.maximumRate());
    if (rate != player_.rate())
        player_.setRate(rate);
}

void MprisPlayer::Play() {
    player_.play();
}

void MprisPlayer::Pause() {
    player_.pause();
}

void MprisPlayer::PlayPause() {
    player_.playPause();
}

void MprisPlayer::Stop() {
    player_.stop();
}

void MprisPlayer::Next() {
    player_.next();
}

void MprisPlayer::Previous() {
    player_.previous();
}

void MprisPlayer::Seek(qlonglong Offset) {
    if (!player_.canSeek() || player_.song().number == 0)
        return;
    const qint64 position = player_.position();
    const qint64 length = player_.length();
    // Saturates rather than overflows on offsets near the 64-bit limits.
    qint64 target = 0;
    // E.g. position 10 with Offset INT64_MAX overflows and becomes INT64_MAX. That exceeds the
    // length, so the player moves to the next song.
    if (__builtin_add_overflow(position, Offset, &target))
        target =
            Offset < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    // MPRIS: before the start means the start; past the end means the next song.
    if (target > length) {
        player_.next();
        return;
    }
    // seek takes a change relative to the current position: position 5 with Offset −20 gives −15,
    // clamps to 0 and seeks by −5.
    target = std::max<qint64>(target, 0);
    if (target != position)
        player_.seek(target - position);
}

void MprisPlayer::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) {
    // MPRIS: a stale track id (the song changed meanwhile) or a position outside the
    // song is ignored.
    const RemoteControlled::Song song = player_.song();
    if (!player_.canSeek() || song.number == 0 || TrackId != trackId(song.number))
        return;
    // A position equal to the length is accepted.
    if (Position < 0 || Position > player_.length())
        return;
    player_.setPosition(Position);
}

void MprisPlayer::OpenUri(const QString& Uri) {
    auto checked = songFileOfUri(Uri);
    if (const auto* refused = std::get_if<UriRefusal>(&checked)) {
        // An error reply is sent only for a call arriving over D-Bus; a direct C++ call just
        // returns.
        if (call_.calledFromDBus())
            call_.sendErrorReply(refused->errorName, refused->message);
        return;
    }
    player_.openFile(std::get<QString>(checked));
}

} // namespace player
