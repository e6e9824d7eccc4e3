#pragma once
// What a remote control (media keys, playerctl, a phone) may ask of the player. The remote
// speaks through this alone, so whatever drives the transport (today the panel, later a
// core without widgets) serves it unchanged. Every call is made on the user-interface
// thread and returns at once; song time is in microseconds from the song's start.
#include <QObject>
#include <QString>

namespace player {

class RemoteControlled : public QObject {
    Q_OBJECT
public:
    enum class Status { Playing, Paused, Stopped };

    struct Song {
        // 0 before the first song; every song loaded gets a new, larger number.
        quint64 number = 0;
        QString path;   // absolute path of the song file
        QString title;  // from the song's title lines, else the file's name
        QString artist; // from the song's title lines; empty when it names none
        QString lyric;  // plain text, one lyric line per line; empty without lyric
    };

    using QObject::QObject;

    virtual Status status() const = 0;
    // 0..length(); 0 when no song is loaded.
    virtual qint64 position() const = 0;
    // Length of the loaded song; 0 when it is not known or no song is loaded.
    virtual qint64 length() const = 0;
    // Playing speed, 1.0 normal; always within minimumRate()..maximumRate().
    virtual double rate() const = 0;
    // 0 < minimumRate() <= 1.0 <= maximumRate().
    virtual double minimumRate() const = 0;
    virtual double maximumRate() const = 0;
    // Whether seek() and setPosition() do anything.
    virtual bool canSeek() const = 0;
    virtual Song song() const = 0;

    // Starts the loaded song, or resumes it where it was paused.
    virtual void play() = 0;
    // Holds a playing song; does nothing otherwise.
    virtual void pause() = 0;
    // Pauses a playing song, otherwise as play().
    virtual void playPause() = 0;
    virtual void stop() = 0;
    virtual void next() = 0;
    virtual void previous() = 0;
    // Moves by offset; the caller keeps position() + offset within 0..length().
    virtual void seek(qint64 offset) = 0;
    // Moves to position, which the caller keeps within 0..length().
    virtual void setPosition(qint64 position) = 0;
    // rate within minimumRate()..maximumRate(), as the caller keeps it.
    virtual void setRate(double rate) = 0;
    // Loads the song at path, an absolute path the caller has checked names a readable
    // MIDI file, as if the user had chosen it in the open dialog.
    virtual void openFile(const QString& path) = 0;
    // Brings the panel to the front.
    virtual void raise() = 0;
    // Ends the player as its power-off does, after the call has returned.
    virtual void quit() = 0;

signals:
    void statusChanged();
    // A new song was loaded, or what is known of the loaded one changed (its titles, its
    // lyric, its length).
    void songChanged();
    void rateChanged();
    // The position jumped (a seek) rather than ran on; position is where it is now.
    void positionJumped(qint64 position);
};

} // namespace player
