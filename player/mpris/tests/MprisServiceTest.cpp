// The MPRIS service on a private session bus, driven as a remote drives it: every call
// goes through the bus daemon from a connection of its own.
#include "mpris/MprisService.h"

#include "FakeRemote.h"
#include "MidiBuilder.h"
#include "PrivateBus.h"
#include "TempDir.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QUrl>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using mpristest::FakeRemote;
using mpristest::PrivateBus;
using mpristest::serveUntil;
using mpristest::whileServing;
using player::MprisService;
using Status = player::RemoteControlled::Status;

// Taken from the service's own constants, so the tests address whatever bus name and object path
// it registers.
const QString kService = QString::fromLatin1(MprisService::kServiceName);
const QString kPath = QString::fromLatin1(MprisService::kObjectPath);
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// MPRIS counts time in microseconds, so 180 * kSecond is three minutes.
constexpr qint64 kSecond = 1000000;

// What the client connection hears of the service's signals.
class SignalLog : public QObject {
    Q_OBJECT
public:
    // Only PropertiesChanged payloads for the Player interface are kept; propertiesChanged drops
    // changes on the root interface.
    QList<QVariantMap> changed;
    QList<qlonglong> seeked;

public slots:
    void propertiesChanged(const QString& interface, const QVariantMap& properties,
                           const QStringList&) {
        if (interface == kPlayer)
            changed.append(properties);
    }
    void positionSeeked(qlonglong position) { seeked.append(position); }
};

// Members are built in order: the bus daemon, then the fake, then the service that holds it. They
// are torn down in reverse, so the client and the service are gone before the daemon ends.
class MprisServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.current = {7, QStringLiteral("/songs/My Song.kar"), QStringLiteral("My Song"),
                        QStringLiteral("The Singer"), QStringLiteral("first line\nsecond line")};
        fake.lengthNow = 180 * kSecond;
        // The service gets a connection of its own and claims its name before the client exists.
        // An empty result means it started; otherwise the result holds the reason.
        const auto problem = service.start(bus.connect(QStringLiteral("service")));
        ASSERT_FALSE(problem) << problem->toStdString();
        client = bus.connect(QStringLiteral("client"));
    }

    // A call through the bus, in the form the remote sends it; the reply or the error.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        message.setArguments(arguments);
        // The message and the connection are captured by value because the lambda runs on another
        // thread. whileServing keeps this thread serving the service in the meantime, and the call
        // gives up after 10 s.
        const QDBusConnection connection = client;
        return whileServing([=] { return connection.call(message, QDBus::Block, 10000); });
    }

    QVariant property(const QString& interface, const QString& name) {
        const QDBusMessage reply = call(kProperties, QStringLiteral("Get"), {interface, name});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // Get wraps the value in a D-Bus variant. After an error reply there is no argument, so
        // this yields an invalid QVariant once the check above has failed.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QVariantMap metadata() {
        // Metadata travels as a D-Bus dictionary and has to be demarshalled into a map.
        return qdbus_cast<QVariantMap>(property(kPlayer, QStringLiteral("Metadata")));
    }

    PrivateBus bus;
    FakeRemote fake;
    MprisService service{fake};
    // Holds an unconnected connection until SetUp assigns the client's own.
    QDBusConnection client{QString()};
};

TEST_F(MprisServiceTest, NamesItselfAndWhatItOpens) {
    EXPECT_EQ(property(kRoot, QStringLiteral("Identity")).toString(), "melodeck");
    EXPECT_EQ(property(kRoot, QStringLiteral("DesktopEntry")).toString(), "org.example.melodeck");
    EXPECT_TRUE(property(kRoot, QStringLiteral("CanQuit")).toBool());
    EXPECT_TRUE(property(kRoot, QStringLiteral("CanRaise")).toBool());
    EXPECT_FALSE(property(kRoot, QStringLiteral("HasTrackList")).toBool());
    EXPECT_EQ(property(kRoot, QStringLiteral("SupportedUriSchemes")).toStringList(),
              QStringList{"file"});
    EXPECT_TRUE(property(kRoot, QStringLiteral("SupportedMimeTypes"))
                    .toStringList()
                    .contains("audio/midi"));
    EXPECT_TRUE(property(kPlayer, QStringLiteral("CanControl")).toBool());
}

TEST_F(MprisServiceTest, MetadataDescribesTheSong) {
    const QVariantMap data = metadata();
    // The track id is built from the song number: 7 gives /org/melodeck/song/7.
    EXPECT_EQ(data.value("mpris:trackid").value<QDBusObjectPath>().path(), "/org/melodeck/song/7");
    EXPECT_EQ(data.value("mpris:length").toLongLong(), 180 * kSecond);
    EXPECT_EQ(data.value("xesam:title").toString(), "My Song");
    EXPECT_EQ(data.value("xesam:artist").toStringList(), QStringList{"The Singer"});
    // The path becomes a file URI with its space percent-encoded.
    EXPECT_EQ(data.value("xesam:url").toString(), "file:///songs/My%20Song.kar");
    EXPECT_EQ(data.value("xesam:asText").toString(), "first line\nsecond line");
}

// A default Song means nothing is loaded. Only the track id is reported, as MPRIS's NoTrack path,
// and CanPlay is false.
TEST_F(MprisServiceTest, BeforeAnySongThereIsNoTrack) {
    fake.current = {};
    const QVariantMap data = metadata();
    EXPECT_EQ(data.keys(), QStringList{"mpris:trackid"});
    EXPECT_EQ(data.value("mpris:trackid").value<QDBusObjectPath>().path(),
              "/org/mpris/MediaPlayer2/TrackList/NoTrack");
    EXPECT_FALSE(property(kPlayer, QStringLiteral("CanPlay")).toBool());
}

// A length of 0 counts as unknown, and an empty artist or lyric leaves its key out rather than
// sending an empty value.
TEST_F(MprisServiceTest, UnknownLengthAndArtistAreLeftOut) {
    fake.lengthNow = 0;
    fake.current.artist.clear();
    fake.current.lyric.clear();
    const QVariantMap data = metadata();
    EXPECT_FALSE(data.contains("mpris:length"));
    EXPECT_FALSE(data.contains("xesam:artist"));
    EXPECT_FALSE(data.contains("xesam:asText"));
    EXPECT_EQ(data.value("xesam:title").toString(), "My Song");
}

TEST_F(MprisServiceTest, PlaybackStatusFollowsThePlayer) {
    const std::pair<Status, const char*> cases[] = {
        {Status::Playing, "Playing"}, {Status::Paused, "Paused"}, {Status::Stopped, "Stopped"}};
    for (const auto& [status, text] : cases) {
        fake.state = status;
        EXPECT_EQ(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(), text);
    }
}

// Each D-Bus method must reach the player as exactly one call and get a plain reply.
TEST_F(MprisServiceTest, MethodsReachThePlayer) {
    const struct {
        QString interface;
        const char* method;
        const char* reaches;
    } cases[] = {
        {kPlayer, "Play", "play"}, {kPlayer, "Pause", "pause"}, {kPlayer, "PlayPause", "playPause"},
        {kPlayer, "Stop", "stop"}, {kPlayer, "Next", "next"},   {kPlayer, "Previous", "previous"},
        {kRoot, "Raise", "raise"}, {kRoot, "Quit", "quit"},
    };
    for (const auto& c : cases) {
        fake.calls.clear();
        const QDBusMessage reply = call(c.interface, QString::fromLatin1(c.method));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << c.method;
        EXPECT_EQ(fake.calls, QStringList{c.reaches}) << c.method;
    }
}

TEST_F(MprisServiceTest, SeekingStaysWithinTheSong) {
    // Track ids go out the way a remote sends them: as object paths, not strings.
    const auto song = [](int number) {
        return QVariant::fromValue(
            QDBusObjectPath(QStringLiteral("/org/melodeck/song/%1").arg(number)));
    };
    // The extreme offsets must give the same answers as any offset past either end.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    const struct {
        const char* name;
        bool seekable;
        const char* method;
        QVariantList arguments;
        QStringList reaches;
    } cases[] = {
        {"seek forward", true, "Seek", {1 * kSecond}, {"seek 1000000"}},
        {"seek back beyond the start goes to the start",
         true,
         "Seek",
         {-10 * kSecond},
         {"seek -4000000"}},
        {"seek to the very end", true, "Seek", {6 * kSecond}, {"seek 6000000"}},
        {"seek one past the end is the next song", true, "Seek", {6 * kSecond + 1}, {"next"}},
        {"seek by the largest offset", true, "Seek", {highest}, {"next"}},
        {"seek by the lowest offset", true, "Seek", {lowest}, {"seek -4000000"}},
        {"seek by nothing", true, "Seek", {qlonglong{0}}, {}},
        {"seek without seeking", false, "Seek", {1 * kSecond}, {}},
        {"set position", true, "SetPosition", {song(7), 5 * kSecond}, {"setPosition 5000000"}},
        {"set position at the start",
         true,
         "SetPosition",
         {song(7), qlonglong{0}},
         {"setPosition 0"}},
        {"set position at the end",
         true,
         "SetPosition",
         {song(7), 10 * kSecond},
         {"setPosition 10000000"}},
        {"set position one past the end", true, "SetPosition", {song(7), 10 * kSecond + 1}, {}},
        {"set position before the start", true, "SetPosition", {song(7), qlonglong{-1}}, {}},
        {"set position of the song before", true, "SetPosition", {song(6), 5 * kSecond}, {}},
        {"set position without seeking", false, "SetPosition", {song(7), 5 * kSecond}, {}},
    };
    // With the song at 4 s of 10 s, Seek -10 s is cut to -4 s, the start. Seek +6 s lands exactly
    // on the end and is still a seek, while one microsecond more asks for the next song. A zero
    // offset, or a player that cannot seek, calls nothing.
    fake.positionNow = 4 * kSecond;
    fake.lengthNow = 10 * kSecond;
    // SetPosition passes only for the current track id 7 and a position from 0 to 10 s inclusive.
    // Any other request is dropped, but it still gets a plain reply, never an error.
    for (const auto& c : cases) {
        // Seekability is set for each case because the last case of each method turns it off.
        fake.seekable = c.seekable;
        fake.calls.clear();
        const QDBusMessage reply = call(kPlayer, QString::fromLatin1(c.method), c.arguments);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << c.name;
        EXPECT_EQ(fake.calls, c.reaches) << c.name;
    }
}

// Clamping traced: 5.0 becomes 2, and 0.1 or -1.0 becomes 0.25. A rate of 0 pauses instead of
// setting a rate. 1.0 equals rateNow and NaN is refused, so neither calls anything. QString::arg
// prints 2.0 as "2".
TEST_F(MprisServiceTest, RateIsKeptWithinItsRange) {
    const struct {
        const char* name;
        double rate;
        QStringList reaches;
    } cases[] = {
        {"within", 0.5, {"setRate 0.5"}},
        {"the maximum", 2.0, {"setRate 2"}},
        {"above the maximum", 5.0, {"setRate 2"}},
        {"below the minimum", 0.1, {"setRate 0.25"}},
        {"negative", -1.0, {"setRate 0.25"}},
        {"zero is a pause", 0.0, {"pause"}},
        {"the rate it has", 1.0, {}},
        {"not a number", std::nan(""), {}},
    };
    for (const auto& c : cases) {
        fake.calls.clear();
        const QDBusMessage reply =
            call(kProperties, QStringLiteral("Set"),
                 {kPlayer, QStringLiteral("Rate"), QVariant::fromValue(QDBusVariant(c.rate))});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << c.name;
        EXPECT_EQ(fake.calls, c.reaches) << c.name;
    }
    // The advertised bounds come straight from the player's minimumRate and maximumRate.
    EXPECT_EQ(property(kPlayer, QStringLiteral("MinimumRate")).toDouble(), 0.25);
    EXPECT_EQ(property(kPlayer, QStringLiteral("MaximumRate")).toDouble(), 2.0);
}

TEST_F(MprisServiceTest, WrongArgumentTypesGetTheBusOwnError) {
    const struct {
        const char* name;
        QString interface;
        const char* method;
        QVariantList arguments;
    } cases[] = {
        {"seek by a text", kPlayer, "Seek", {QStringLiteral("soon")}},
        {"seek without an offset", kPlayer, "Seek", {}},
        {"track id as a text",
         kPlayer,
         "SetPosition",
         {QStringLiteral("/org/melodeck/song/7"), 5 * kSecond}},
        {"open a number", kPlayer, "OpenUri", {42}},
        {"rate as a text",
         kProperties,
         "Set",
         {kPlayer, QStringLiteral("Rate"),
          QVariant::fromValue(QDBusVariant(QStringLiteral("fast")))}},
        {"a property that cannot be set",
         kProperties,
         "Set",
         {kPlayer, QStringLiteral("PlaybackStatus"),
          QVariant::fromValue(QDBusVariant(QStringLiteral("Playing")))}},
    };
    // Seeking is allowed, so a Seek refused here is refused for its argument type, not because the
    // player cannot seek.
    fake.seekable = true;
    for (const auto& c : cases) {
        const QDBusMessage reply = call(c.interface, QString::fromLatin1(c.method), c.arguments);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.name;
        // Qt D-Bus's own error, as any other service built on it would give.
        EXPECT_FALSE(reply.errorName().startsWith("org.mpris."))
            << c.name << ": " << reply.errorName().toStdString();
    }
    // None of the malformed calls may reach the player, whatever error each one gets.
    EXPECT_TRUE(fake.calls.isEmpty()) << fake.calls.join(", ").toStdString();
}

TEST_F(MprisServiceTest, OpenTakesOnlyReadableMidiSongs) {
    testkit::TempDir folder;
    const auto at = [&](const char* name) {
        return QString::fromStdString((folder / name).string());
    };
    // The same valid MIDI bytes go into song.kar, SONG.MID, my song.kar and notes.txt, so for
    // those cases only the name decides.
    const auto midi = testkit::MidiBuilder(0).track(testkit::TrackBuilder().lyric(0, "la")).build();
    testkit::writeBytes(folder / "song.kar", midi);
    testkit::writeBytes(folder / "SONG.MID", midi);
    testkit::writeBytes(folder / "my song.kar", midi);
    testkit::writeBytes(folder / "notes.txt", midi);
    // Long enough to read, but it does not begin like a MIDI file.
    testkit::writeBytes(folder / "text.kar", {'h', 'e', 'l', 'l', 'o'});
    // Three bytes, fewer than the four that are checked.
    testkit::writeBytes(folder / "short.mid", {'M', 'T', 'h'});
    testkit::writeBytes(folder / "empty.kar", {});
    // A folder with a song's ending must be refused as not a file.
    std::filesystem::create_directory(folder / "folder.kar");
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_symlink(folder / "song.kar", folder / "link.mid");
    // The link's own name looks like a song, but its target is notes.txt; the expected NotASong
    // shows the name is judged after links are resolved.
    std::filesystem::create_symlink(folder / "notes.txt", folder / "disguised.kar");
    // A FIFO with a song's name; the test expects NotAFile for it.
    ASSERT_EQ(mkfifo((folder / "pipe.kar").c_str(), 0600), 0);
    testkit::writeBytes(folder / "locked.kar", midi);
    // With no permission at all the file cannot be read, unless the test runs as root.
    std::filesystem::permissions(folder / "locked.kar", std::filesystem::perms::none);

    // QUrl::fromLocalFile percent-encodes the path, so "my song.kar" goes over the bus with %20.
    const auto uri = [&](const char* name) { return QUrl::fromLocalFile(at(name)).toString(); };
    const QString dir = QString::fromStdString(folder.path().string());
    // folder.kar/../notes.txt passes through a folder with a .kar name but resolves to notes.txt,
    // which fails on its name. A %00 in the URI is refused as malformed, so a NUL placed before a
    // .kar ending does not count as that ending.
    const struct {
        const char* name;
        QString uri;
        QString opens; // or the error's last name part
    } cases[] = {
        {"a karaoke song", uri("song.kar"), "open " + at("song.kar")},
        {"an ending in capitals", uri("SONG.MID"), "open " + at("SONG.MID")},
        {"a name with a space", uri("my song.kar"), "open " + at("my song.kar")},
        {"dot-dot resolved first", "file://" + dir + "/sub/../song.kar", "open " + at("song.kar")},
        {"dot-dot onto a non-song", "file://" + dir + "/folder.kar/../notes.txt", "NotASong"},
        {"a link to a song", uri("link.mid"), "open " + at("song.kar")},
        {"a song's name linked to a non-song", uri("disguised.kar"), "NotASong"},
        {"another scheme", "http://example.org/song.kar", "NotAFileUri"},
        {"a file on another host", "file://example.org" + at("song.kar"), "NotAFileUri"},
        {"a relative file URI", "file:song.kar", "NotAFileUri"},
        {"a bare path", at("song.kar"), "NotAFileUri"},
        {"nothing", "", "NotAFileUri"},
        {"a NUL before a song's ending", uri("notes.txt") + "%00.kar", "NotAFileUri"},
        {"a missing file", uri("gone.kar"), "NoSuchFile"},
        {"a folder", uri("folder.kar"), "NotAFile"},
        {"a device", "file:///dev/zero", "NotAFile"},
        {"a pipe", uri("pipe.kar"), "NotAFile"},
        {"text named as a song", uri("text.kar"), "NotMidi"},
        {"shorter than a MIDI header", uri("short.mid"), "NotMidi"},
        {"an empty file", uri("empty.kar"), "NotMidi"},
        {"a file without permission", uri("locked.kar"), geteuid() == 0 ? "" : "Unreadable"},
    };
    // The open and error cases run one after another against the same service, clearing calls each
    // time.
    for (const auto& c : cases) {
        if (c.opens.isEmpty())
            continue; // root reads every file
        fake.calls.clear();
        const QDBusMessage reply = call(kPlayer, QStringLiteral("OpenUri"), {c.uri});
        // A success must reach the player as exactly one open, with the resolved absolute path.
        if (c.opens.startsWith("open ")) {
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                << c.name << ": " << reply.errorMessage().toStdString();
            EXPECT_EQ(fake.calls.join(", ").toStdString(), c.opens.toStdString()) << c.name;
            continue;
        }
        // A refusal carries the service's own error name and a message ending in a full stop, and
        // it leaves the player untouched.
        EXPECT_EQ(reply.errorName().toStdString(),
                  ("org.mpris.MediaPlayer2.melodeck.Error." + c.opens).toStdString())
            << c.name;
        EXPECT_TRUE(reply.errorMessage().endsWith('.')) << c.name;
        EXPECT_TRUE(fake.calls.isEmpty()) << c.name;
    }
}

TEST_F(MprisServiceTest, ChangesAreAnnounced) {
    SignalLog log;
    // The old-style SLOT signature must match the signal's D-Bus arguments for Qt to deliver them
    // to the log.
    ASSERT_TRUE(client.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"),
                               &log, SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
    ASSERT_TRUE(client.connect(kService, kPath, kPlayer, QStringLiteral("Seeked"), &log,
                               SLOT(positionSeeked(qlonglong))));

    fake.state = Status::Playing;
    // Each emit has to travel out through the daemon and back to the client. serveUntil waits for
    // it, and the count grows by one for each announced change.
    emit fake.statusChanged();
    ASSERT_TRUE(serveUntil([&] { return log.changed.size() == 1; }));
    EXPECT_EQ(log.changed[0].value("PlaybackStatus").toString(), "Playing");

    fake.current.number = 8;
    fake.current.title = QStringLiteral("Next Song");
    emit fake.songChanged();
    ASSERT_TRUE(serveUntil([&] { return log.changed.size() == 2; }));
    const auto data = qdbus_cast<QVariantMap>(log.changed[1].value("Metadata"));
    EXPECT_EQ(data.value("mpris:trackid").value<QDBusObjectPath>().path(), "/org/melodeck/song/8");
    EXPECT_EQ(data.value("xesam:title").toString(), "Next Song");

    fake.rateNow = 0.5;
    emit fake.rateChanged();
    ASSERT_TRUE(serveUntil([&] { return log.changed.size() == 3; }));
    EXPECT_EQ(log.changed[2].value("Rate").toDouble(), 0.5);

    // A jump is announced as Seeked with the new position, not as a property change.
    emit fake.positionJumped(3 * kSecond);
    ASSERT_TRUE(serveUntil([&] { return log.seeked.size() == 1; }));
    EXPECT_EQ(log.seeked[0], 3 * kSecond);
}

TEST_F(MprisServiceTest, AFloodOfCallsIsServedWithoutLoss) {
    constexpr int flood = 5000;
    // 5000 fire-and-forget calls are queued before the service handles any. Every one must reach
    // the player, and the service must still answer afterwards.
    for (int i = 0; i < flood; ++i) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(kService, kPath, kPlayer, QStringLiteral("PlayPause"));
        client.asyncCall(message);
    }
    ASSERT_TRUE(serveUntil([&] { return fake.calls.size() == flood; })) << fake.calls.size();
    EXPECT_EQ(property(kRoot, QStringLiteral("Identity")).toString(), "melodeck");
}

TEST_F(MprisServiceTest, ASecondPlayerOnTheSameBusGoesWithout) {
    FakeRemote other;
    MprisService second(other);
    const auto problem = second.start(bus.connect(QStringLiteral("second")));
    // The bus name is already owned by the first service, so start reports that instead of taking
    // the name over, and calls keep going to the first player.
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains("taken")) << problem->toStdString();
    fake.calls.clear();
    call(kPlayer, QStringLiteral("Play"));
    EXPECT_EQ(fake.calls, QStringList{"play"});
    EXPECT_TRUE(other.calls.isEmpty());
}

TEST(MprisServiceWithoutBus, SaysSoInOneLine) {
    FakeRemote fake;
    MprisService service(fake);
    // A connection name that was never opened gives a disconnected connection. start must report
    // this in a single line that names the missing session bus.
    const auto problem = service.start(QDBusConnection(QStringLiteral("no such connection")));
    ASSERT_TRUE(problem);
    EXPECT_FALSE(problem->contains('\n'));
    EXPECT_TRUE(problem->contains("no D-Bus session bus")) << problem->toStdString();
}

} // namespace

#include "MprisServiceTest.moc"
