/*
 * Foretells whether the extractor would read a song to its end and find a lyric line, by walking
 * the bytes as the extractor does. Walk keeps one cursor over the span. findsLyric checks the
 * header, and walkTracks finds each track by the tag that follows an end-of-track event, not by
 * chunk length. event and meta sort each event as matched, unmatched or aborting, and meta sets
 * lyricLine_ when a third-track meta event's data opens with a slash or backslash.
 */
#include "ExtractorReading.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace lyricsource {
namespace {

// The third track's summed delta time may not pass this; a larger total fails the song.
constexpr uint32_t kLargestRecordTime = 999999;

// The extractor's view of the file: a byte at or past the end reads as 255 and the
// position stays at the end.
class Walk {
public:
    explicit Walk(std::span<const unsigned char> song) : song_(song) {}

    bool findsLyric() {
        if (!tag("MThd"))
            return false;
        // The header length goes unread, so format and division always come from fixed offsets,
        // and the track count between them is skipped.
        skip(4);
        const uint16_t format = word();
        skip(2);
        if (format != 1 || word() > 65500)
            return false;
        return walkTracks() && lyricLine_;
    }

private:
    enum class Trial { Matched, NoMatch, Abort };

    unsigned char byte() { return at_ < song_.size() ? song_[at_++] : 255; }
    // at_ never passes the end, so the subtraction cannot wrap; a skip longer than what remains
    // stops at the end.
    void skip(size_t n) { at_ = n < song_.size() - at_ ? at_ + n : song_.size(); }
    uint16_t word() {
        const unsigned high = byte();
        return static_cast<uint16_t>(high << 8 | byte());
    }
    bool tag(const char* name) {
        for (int i = 0; i < 4; ++i)
            if (byte() != static_cast<unsigned char>(name[i]))
                return false;
        return true;
    }
    // Seven bits per byte, most significant first: 0x81 0x00 gives 128. Four bytes that all have
    // the high bit set give no value, and bytes past the end read as 255, so they keep the number
    // going.
    std::optional<uint32_t> varLen() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned char b = byte();
            value = value << 7 | (b & 0x7F);
            if (b < 128)
                return value;
        }
        return std::nullopt;
    }

    bool walkTracks() {
        bool newTrack = true;
        bool readDelta = true;
        int tracks = 0;
        uint32_t time = 0;
        while (at_ < song_.size()) {
            if (newTrack) {
                newTrack = false;
                time = 0;
                if (!tag("MTrk"))
                    return false;
                ++tracks;
                skip(4);
            }
            // Reaching a fourth track's tag ends the walk in success, before any of its events.
            if (tracks > 3)
                return true;
            const bool lyricTrack = tracks == 3;
            if (readDelta) {
                const auto delta = varLen();
                if (!delta)
                    return false;
                time += *delta;
                if (lyricTrack && time > kLargestRecordTime)
                    return false;
            }
            const size_t start = at_;
            const Trial trial = event(lyricTrack, newTrack);
            if (trial == Trial::Abort)
                return false;
            // After a mismatch no delta is read: the next try takes the byte after the failed
            // status as a status. The first two tracks step over unknown bytes one at a time this
            // way, while the third fails.
            readDelta = trial == Trial::Matched;
            if (readDelta)
                continue;
            if (lyricTrack)
                return false;
            at_ = start + 1;
        }
        return true;
    }

    // Status is never carried over from the last event, so a data byte where a status belongs is a
    // mismatch. Note events match only when both data bytes are below 128.
    Trial event(bool lyricTrack, bool& newTrack) {
        const unsigned char status = byte();
        if (status == 240 || status == 247) {
            const auto length = varLen();
            if (!length)
                return Trial::Abort;
            skip(*length);
            return Trial::Matched;
        }
        if (status == 255)
            return meta(lyricTrack, newTrack);
        switch (status >> 4) {
        case 12:
        case 13:
            skip(1);
            return Trial::Matched;
        case 11:
        case 14:
            skip(2);
            return Trial::Matched;
        case 8:
        case 9: {
            const unsigned char key = byte();
            const unsigned char velocity = byte();
            return key < 128 && velocity < 128 ? Trial::Matched : Trial::NoMatch;
        }
        default:
            return Trial::NoMatch;
        }
    }

    Trial meta(bool lyricTrack, bool& newTrack) {
        const size_t typeAt = at_;
        const unsigned char type = byte();
        const unsigned char length = byte();
        if (type == 47 && length == 0) {
            newTrack = true;
            return Trial::Matched;
        }
        if ((type == 88 && length == 4) || (type == 89 && length == 2)) {
            skip(length);
            return Trial::Matched;
        }
        // Back to the length byte, so that a length of 128 or more is read in full as a variable
        // length number.
        at_ = typeAt + 1;
        const auto dataLength = varLen();
        if (!dataLength)
            return Trial::Abort;
        if (lyricTrack && *dataLength > 0 && at_ < song_.size() &&
            (song_[at_] == '/' || song_[at_] == '\\'))
            lyricLine_ = true;
        skip(*dataLength);
        return Trial::Matched;
    }

    std::span<const unsigned char> song_;
    size_t at_ = 0;
    bool lyricLine_ = false;
};

} // namespace

bool extractorFindsLyric(std::span<const unsigned char> song) {
    return Walk(song).findsLyric();
}

} // namespace lyricsource
