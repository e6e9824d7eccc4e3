/*
 * Joins the lines with a newline after each, so detection sees every byte at once, then decodes
 * each line on its own with the one encoding found or given.
 */
#include "SongLyricText.h"

#include "EncodingDetection.h"
#include "LyricDecode.h"

namespace encoding {

SongLyricText decodeSongLyric(const std::vector<std::string>& lines, std::string_view chosen) {
    SongLyricText result;
    if (chosen.empty()) {
        std::string all;
        for (const auto& line : lines)
            (all += line) += '\n';
        result.encoding = detectEncoding(all);
    } else {
        result.encoding = chosen;
    }
    result.lines.reserve(lines.size());
    for (const auto& line : lines)
        result.lines.push_back(toUtf8(decodeLyric(line, result.encoding)));
    return result;
}

} // namespace encoding
