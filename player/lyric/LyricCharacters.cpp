/*
 * Splits decoded lyric text into grapheme clusters, so that each character the singer sees is
 * measured and lit whole. It also drops the "/" and "\" line markers to give the visible text, and
 * works out how much of a syllable's start still belongs to the last character of the syllable
 * before.
 */
#include "LyricCharacters.h"

#include <QTextBoundaryFinder>

namespace player {

bool isLyricMarker(const QString& character) {
    return character == u"/" || character == u"\\";
}

QStringList graphemes(const QString& text) {
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        // The first boundary the finder reports may be the start itself; this check keeps empty
        // pieces out.
        if (end > start)
            characters.append(text.mid(start, end - start));
        start = end;
    }
    return characters;
}

QStringList lyricCharacters(std::string_view bytes, const LyricDecoding& decoding) {
    return graphemes(decoding.text(bytes));
}

QString visibleLyricText(std::string_view bytes, const LyricDecoding& decoding) {
    QString text;
    for (const QString& character : lyricCharacters(bytes, decoding))
        if (!isLyricMarker(character))
            text += character;
    return text;
}

qsizetype continuationLength(const QString& before, const QString& after) {
    if (before.isEmpty() || after.isEmpty())
        return 0;
    const QString joined = before + after;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, joined);
    // At the join of "ก" and "่า", position 1 is not a boundary because the tone mark joins the
    // letter. The next boundary is 2, so 1 code unit is carried. When no boundary follows, all of
    // after is carried.
    finder.setPosition(before.size());
    if (finder.isAtBoundary())
        return 0;
    const qsizetype next = finder.toNextBoundary();
    return (next < 0 ? joined.size() : next) - before.size();
}

} // namespace player
