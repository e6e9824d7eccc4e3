/*
 * Text helpers for lyric and message lines: space trimming for byte strings and QStrings, a
 * clamped leading-number reader, and the choice between UTF-8 and Windows-1252 when turning lyric
 * bytes into text.
 */
#include "LyricText.h"

#include "encoding/LyricDecode.h"
#include "encoding/Windows1252.h"

#include <QStringDecoder>
#include <algorithm>
#include <limits>

namespace player {
namespace {

bool hasHighByte(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

} // namespace

std::string trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Text that is empty or all spaces gives an empty string. Otherwise first is a real index, and
    // so is last.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

QString trimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

int32_t leadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    // limit is one past INT32_MAX, which is the magnitude of INT32_MIN. Each step clamps to it, so
    // the value never overflows however many digits follow.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(limit, value * 10 + (text[i] - '0'));
    // Only the positive side drops to INT32_MAX: "-99999999999" gives INT32_MIN, and "99999999999"
    // gives INT32_MAX.
    value = negative ? -value : std::min(value, limit - 1);
    return static_cast<int32_t>(value);
}

QString lyricBytesToText(std::string_view bytes) {
    // Pure ASCII skips the UTF-8 test because Windows-1252 reads those bytes the same way. Bytes
    // that fail as UTF-8 fall through to one character per byte.
    if (hasHighByte(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (!utf8.hasError())
            return text;
    }
    const std::u32string text = encoding::decodeWindows1252(bytes);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString lyricBytesToText(std::string_view bytes, std::string_view encoding) {
    const std::u32string text = encoding::decodeLyric(bytes, encoding);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace player
