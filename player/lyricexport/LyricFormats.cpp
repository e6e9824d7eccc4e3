/*
 * Writes an ExportedLyric as enhanced LRC text or as indented JSON, both encoded as UTF-8. Each
 * line's time is the time of its first syllable.
 */
#include "LyricFormats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace lyricexport {
namespace {

QString lrcTime(int64_t ms) {
    // Integer division cuts to hundredths: 1188 ms gives 118, shown as 00:01.18. Minutes are not
    // capped at 59, so 100 minutes shows as 100:00.00.
    const int64_t hundredths = ms / 10;
    return QStringLiteral("%1:%2.%3")
        .arg(hundredths / 6000, 2, 10, QLatin1Char('0'))
        .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QByteArray toLrc(const ExportedLyric& lyric) {
    // The title lines of a karaoke song are the song, its singer, then its credits.
    static constexpr std::array<const char*, 3> kTags{"ti", "ar", "by"};
    QString out;
    // Only the first three titles become tags; any further title lines are left out.
    for (size_t i = 0; i < lyric.titles.size() && i < kTags.size(); ++i)
        out += QStringLiteral("[%1:%2]\n").arg(QLatin1String(kTags[i]), lyric.titles[i]);
    for (const LyricLine& line : lyric.lines) {
        // front() needs at least one syllable per line. readLyricFiles only opens a line for a
        // syllable that it then adds.
        out += QStringLiteral("[%1]").arg(lrcTime(line.syllables.front().ms));
        for (const TimedSyllable& syllable : line.syllables)
            out += QStringLiteral("<%1>%2").arg(lrcTime(syllable.ms), syllable.text);
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

QByteArray toJson(const ExportedLyric& lyric) {
    QJsonArray titles;
    for (const QString& title : lyric.titles)
        titles.append(title);
    QJsonArray lines;
    for (const LyricLine& line : lyric.lines) {
        QJsonArray syllables;
        for (const TimedSyllable& syllable : line.syllables)
            syllables.append(
                QJsonObject{{"text", syllable.text}, {"ms", static_cast<qint64>(syllable.ms)}});
        lines.append(QJsonObject{{"page", line.opensPage},
                                 {"ms", static_cast<qint64>(line.syllables.front().ms)},
                                 {"syllables", syllables}});
    }
    return QJsonDocument(
               QJsonObject{{"encoding", lyric.encoding}, {"titles", titles}, {"lines", lines}})
        .toJson(QJsonDocument::Indented);
}

} // namespace lyricexport
