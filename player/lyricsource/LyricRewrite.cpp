#include "LyricRewrite.h"

#include "ExtractorReading.h"
#include "LyricChoice.h"
#include "MidiReader.h"

#include <algorithm>
#include <string>

namespace lyricsource {
namespace {

using Bytes = std::vector<unsigned char>;

// The extractor writes six digits of ticks and fails the song on a larger one.
constexpr int64_t kLargestExtractorTick = 999999;
// The extractor takes a division above this for a broken song and stops.
constexpr uint16_t kLargestExtractorDivision = 65500;

void put(Bytes& out, std::initializer_list<unsigned char> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void putVarLen(Bytes& out, uint64_t value) {
    unsigned char groups[10];
    int n = 0;
    do {
        groups[n++] = static_cast<unsigned char>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n-- > 0)
        out.push_back(static_cast<unsigned char>(groups[n] | (n > 0 ? 0x80 : 0)));
}

void putBigEndian(Bytes& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void putText(Bytes& out, uint64_t delta, const std::string& text) {
    putVarLen(out, delta);
    put(out, {0xFF, 0x01});
    putVarLen(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

void putTrack(Bytes& out, const Bytes& body) {
    put(out, {'M', 'T', 'r', 'k'});
    putBigEndian(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

} // namespace

std::optional<Bytes> rewriteForExtractor(std::span<const unsigned char> song, size_t maxBytes) {
    if (extractorFindsLyric(song))
        return std::nullopt;
    const std::optional<MidiSong> midi = readMidiSong(song);
    if (!midi || midi->division > kLargestExtractorDivision || midi->trackCount > 0xFFFF - 4)
        return std::nullopt;
    std::optional<SongLyric> lyric = chooseLyric(*midi);
    if (!lyric)
        return std::nullopt;

    Bytes words;
    for (const std::string& header : lyric->headers)
        putText(words, 0, header);
    // The extractor stops at the fourth track's tag, and fails on any other bytes there (a
    // chunk of another kind, a damaged tag): an empty fourth track then stands before them.
    const std::span<const unsigned char> rest = song.subspan(midi->bodyStart);
    const bool fourthTrack =
        !rest.empty() && (rest.size() < 4 || !std::equal(rest.begin(), rest.begin() + 4, "MTrk"));
    const size_t emptyTracks = fourthTrack ? 3 : 2;
    // header, empty tracks, the lyric track's chunk head and end, the song's chunks
    const size_t fixed = 14 + emptyTracks * 12 + 8 + 4 + rest.size();
    if (fixed + words.size() > maxBytes)
        return std::nullopt;
    int64_t tick = 0;
    size_t written = 0;
    for (const Syllable& syllable : lyric->syllables) {
        if (syllable.tick > kLargestExtractorTick)
            break;
        const size_t before = words.size();
        putText(words, static_cast<uint64_t>(syllable.tick - tick), syllable.bytes);
        if (fixed + words.size() > maxBytes) {
            words.resize(before);
            break;
        }
        tick = syllable.tick;
        ++written;
    }
    if (written == 0)
        return std::nullopt;
    put(words, {0x00, 0xFF, 0x2F, 0x00});

    Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    putBigEndian(out, static_cast<uint32_t>(midi->trackCount + emptyTracks + 1), 2);
    putBigEndian(out, midi->division, 2);
    const Bytes empty{0x00, 0xFF, 0x2F, 0x00};
    putTrack(out, empty);
    putTrack(out, empty);
    putTrack(out, words);
    if (fourthTrack)
        putTrack(out, empty);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

} // namespace lyricsource
