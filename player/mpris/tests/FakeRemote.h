/*
 * Stands in for the player behind the MPRIS service: each getter returns a public field that a
 * test sets beforehand, and each command does nothing but append one line of text to calls, such
 * as "seek 1000000" or "open /songs/a.kar". A test clears calls, drives the service over the bus,
 * then compares the list with the lines it expects.
 */
#pragma once
// A player for the remote to drive: it reports what a test sets and logs every call.
#include "mpris/RemoteControlled.h"

#include <QStringList>

namespace mpristest {

class FakeRemote : public player::RemoteControlled {
public:
    Status status() const override { return state; }
    qint64 position() const override { return positionNow; }
    qint64 length() const override { return lengthNow; }
    double rate() const override { return rateNow; }
    // The rate tests depend on these fixed bounds: a requested rate is expected to come out
    // between 0.25 and 2.0.
    double minimumRate() const override { return 0.25; }
    double maximumRate() const override { return 2.0; }
    bool canSeek() const override { return seekable; }
    Song song() const override { return current; }

    void play() override { calls << QStringLiteral("play"); }
    void pause() override { calls << QStringLiteral("pause"); }
    void playPause() override { calls << QStringLiteral("playPause"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void next() override { calls << QStringLiteral("next"); }
    void previous() override { calls << QStringLiteral("previous"); }
    void seek(qint64 offset) override { calls << QStringLiteral("seek %1").arg(offset); }
    void setPosition(qint64 to) override { calls << QStringLiteral("setPosition %1").arg(to); }
    void setRate(double to) override { calls << QStringLiteral("setRate %1").arg(to); }
    void openFile(const QString& path) override { calls << QStringLiteral("open ") + path; }
    void raise() override { calls << QStringLiteral("raise"); }
    void quit() override { calls << QStringLiteral("quit"); }

    // A fresh fake is stopped at 0 of 0, at rate 1 and unable to seek, until a test changes these
    // fields.
    Status state = Status::Stopped;
    qint64 positionNow = 0;
    qint64 lengthNow = 0;
    double rateNow = 1.0;
    bool seekable = false;
    Song current;
    QStringList calls;
};

} // namespace mpristest
