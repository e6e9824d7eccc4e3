// melodeck-lyric SONG [--format lrc|json]: the lyric of a song as the player reads it, with
// the time of every syllable, on standard output. Any failure is one line on standard error
// and a non-zero exit.
#include "LyricExport.h"
#include "LyricFormats.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints the lyric of a karaoke song with the time of every syllable."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("SONG"), QStringLiteral("a .kar or .mid song"));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("lrc (enhanced LRC, the default) or json"),
                                    QStringLiteral("lrc|json"), QStringLiteral("lrc"));
    parser.addOption(format);
    // process() handles --help itself and stops on an unknown option before anything below runs.
    parser.process(app);

    // Every failure writes one line to standard error in the local 8-bit encoding and hands back
    // the exit code to return.
    const auto fail = [](const QString& text, int code) {
        std::fprintf(stderr, "melodeck-lyric: %s\n", text.toLocal8Bit().constData());
        return code;
    };
    const QStringList songs = parser.positionalArguments();
    const QString kind = parser.value(format);
    // Usage mistakes exit with 2; failures of the song itself exit with 1.
    if (songs.size() != 1)
        return fail(QStringLiteral("name one song (see --help)"), 2);
    if (kind != QLatin1String("lrc") && kind != QLatin1String("json"))
        return fail(QStringLiteral("unknown format %1: lrc or json").arg(kind), 2);

    const auto result =
        lyricexport::exportLyric(songs.front(), QCoreApplication::applicationDirPath());
    if (const auto* failure = std::get_if<QString>(&result))
        return fail(QStringLiteral("%1: %2").arg(songs.front(), *failure), 1);
    const auto& lyric = std::get<lyricexport::ExportedLyric>(result);
    // Any value other than json is lrc here, because other values were refused above.
    const QByteArray text =
        kind == QLatin1String("json") ? lyricexport::toJson(lyric) : lyricexport::toLrc(lyric);
    // A short write or a failed flush counts as a failure, so output that was cut short is never
    // reported with exit 0.
    if (std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout) !=
            static_cast<size_t>(text.size()) ||
        std::fflush(stdout) != 0)
        return fail(QStringLiteral("cannot write the lyric"), 1);
    return 0;
}
