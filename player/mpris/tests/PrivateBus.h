#pragma once
// A session bus of the test's own: a dbus-daemon on a socket in a temporary folder, ended
// with the object, so tests never meet the desktop's bus or each other.
#include "TempDir.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <csignal>
#include <future>
#include <stdexcept>
#include <sys/prctl.h>

namespace mpristest {

class PrivateBus {
public:
    PrivateBus() {
        // A test that crashes must not leave its bus running.
        daemon_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1"),
                       QStringLiteral("--address=unix:path=") +
                           QString::fromStdString((folder_ / "bus").string())});
        if (!daemon_.waitForStarted(10000) || !daemon_.waitForReadyRead(10000))
            throw std::runtime_error("dbus-daemon did not start");
        address_ = QString::fromUtf8(daemon_.readLine().trimmed());
    }
    ~PrivateBus() {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const QString& address() const { return address_; }

    // A connection of its own: the service and each client get one, so every call goes
    // through the daemon as a remote's would.
    QDBusConnection connect(const QString& name) {
        names_.append(name);
        return QDBusConnection::connectToBus(address_, name);
    }

    // The environment of a program that should find this bus as its session bus.
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        return env;
    }

private:
    testkit::TempDir folder_;
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

// Runs a blocking client call on another thread while this one serves the service's
// events: a call made and answered on the same thread would wait for itself.
template <class Call> auto whileServing(Call call) {
    auto result = std::async(std::launch::async, std::move(call));
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return result.get();
}

// Serves events until done() holds or 10 s have passed.
template <class Done> bool serveUntil(Done done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

} // namespace mpristest
