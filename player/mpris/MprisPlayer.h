#pragma once
// org.mpris.MediaPlayer2.Player: the transport as a remote sees it. Out-of-range requests
// are settled here, as the MPRIS rules say, so the player only ever gets sound ones.
#include "RemoteControlled.h"

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QVariantMap>

namespace player {

class MprisPlayer : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ minimumRate)
    Q_PROPERTY(double MaximumRate READ maximumRate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    // Qt D-Bus tells the call being served to the object that carries the adaptor, so the
    // service is also where its errors are answered.
    MprisPlayer(QObject& service, const QDBusContext& call, RemoteControlled& player);

    QString playbackStatus() const;
    qlonglong position() const { return player_.position(); }
    double rate() const { return player_.rate(); }
    void setRate(double rate);
    double minimumRate() const { return player_.minimumRate(); }
    double maximumRate() const { return player_.maximumRate(); }
    QVariantMap metadata() const;
    // The player has no volume of its own to offer.
    double volume() const { return 1.0; }
    bool canGoNext() const { return true; }
    bool canGoPrevious() const { return true; }
    bool canPlay() const { return player_.song().number != 0; }
    bool canPause() const { return player_.song().number != 0; }
    bool canSeek() const { return player_.canSeek(); }
    bool canControl() const { return true; }

    // The object path that names a song to the remote.
    static QDBusObjectPath trackId(quint64 songNumber);

public slots:
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    void Seek(qlonglong Offset);
    void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position);
    void OpenUri(const QString& Uri);

signals:
    void Seeked(qlonglong Position);

private:
    const QDBusContext& call_;
    RemoteControlled& player_;
};

} // namespace player
