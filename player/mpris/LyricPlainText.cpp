/*
 * Splits the lines file at line feeds, drops each line's trailing carriage return and leading
 * mark, and decodes the rest in the song's encoding. A verse mark adds a blank line unless nothing
 * has been written yet.
 */
#include "LyricPlainText.h"

#include "lyricdata/LyricCharset.h"
#include "encoding/LyricDecode.h"

#include <QStringList>
#include <string>

namespace player {

QString lyricPlainText(std::string_view encodedLines, std::string_view encoding) {
    QStringList lines;
    while (!encodedLines.empty()) {
        const size_t end = encodedLines.find('\n');
        std::string line(encodedLines.substr(0, end));
        encodedLines.remove_prefix(end == std::string_view::npos ? encodedLines.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ConvertStr(line, 0);
        // Tested after ConvertStr, so a line it leaves empty is dropped.
        if (line.empty())
            continue;
        const char mark = line.front();
        if (mark == '/' || mark == '\\')
            line.erase(0, 1);
        if (mark == '\\' && !lines.isEmpty())
            lines.append(QString());
        lines.append(QString::fromStdU32String(encoding::decodeLyric(line, encoding)));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace player
