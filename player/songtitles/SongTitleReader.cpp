#include "SongTitleReader.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace player {
namespace {

constexpr size_t kTitleTrack = 3;
constexpr size_t kMostTitles = 3;
constexpr size_t kLongestTitle = 250; // what the extractor writes of a title
constexpr size_t kTrackStart = 64 * 1024;
constexpr int kMostChunks = 64; // before the third track; more is no song

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

// Walks the events of a track's start. Every read is bounds-checked; a fault ends it.
class TrackCursor {
public:
    explicit TrackCursor(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ >= bytes_.size(); }
    std::optional<uint8_t> byte() {
        if (atEnd())
            return std::nullopt;
        return bytes_[at_++];
    }
    std::optional<uint8_t> peek() const {
        if (atEnd())
            return std::nullopt;
        return bytes_[at_];
    }
    // A variable-length quantity of at most four bytes, as every reader of the system.
    std::optional<uint32_t> varLen() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = byte();
            if (!b)
                return std::nullopt;
            value = value << 7 | (*b & 0x7Fu);
            if ((*b & 0x80u) == 0)
                return value;
        }
        return std::nullopt;
    }
    // The next length bytes, or nothing when the data ends first.
    std::optional<std::string> take(uint32_t length) {
        if (length > bytes_.size() - at_)
            return std::nullopt;
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return text;
    }

private:
    const std::vector<unsigned char>& bytes_;
    size_t at_ = 0;
};

std::optional<std::vector<unsigned char>> titleTrackStart(const ReadAt& readAt) {
    const auto header = readAt(0, 8);
    if (header.size() < 8 || std::memcmp(header.data(), "MThd", 4) != 0)
        return std::nullopt;
    uint64_t offset = 8 + uint64_t{bigEndian(header.data() + 4, 4)};
    size_t tracks = 0;
    for (int chunk = 0; chunk < kMostChunks; ++chunk) {
        const auto head = readAt(offset, 8);
        if (head.size() < 8)
            return std::nullopt;
        const uint32_t length = bigEndian(head.data() + 4, 4);
        if (std::memcmp(head.data(), "MTrk", 4) == 0 && ++tracks == kTitleTrack)
            return readAt(offset + 8, std::min<size_t>(length, kTrackStart));
        offset += 8 + uint64_t{length};
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> readSongTitles(const ReadAt& readAt) {
    std::vector<std::string> titles;
    const auto track = titleTrackStart(readAt);
    if (!track)
        return titles;
    TrackCursor cursor(*track);
    uint8_t running = 0;
    while (titles.size() < kMostTitles && !cursor.atEnd()) {
        if (!cursor.varLen())
            break;
        const auto first = cursor.peek();
        if (!first)
            break;
        uint8_t status = running;
        if (*first & 0x80u)
            status = *cursor.byte();
        if (status < 0x80)
            break; // data without a status before it
        if (status == 0xFF) {
            const auto type = cursor.byte();
            const auto length = type ? cursor.varLen() : std::nullopt;
            const auto data = length ? cursor.take(*length) : std::nullopt;
            if (!data || *type == 0x2F)
                break;
            if (data->size() >= 2 && (*data)[0] == '@') {
                if ((*data)[1] == 'T')
                    titles.push_back(data->substr(2, kLongestTitle));
            } else if (!data->empty() && (*type == 0x01 || *type == 0x05)) {
                break; // the lyric has begun: later tags are not titles
            }
        } else if (status == 0xF0 || status == 0xF7) {
            const auto length = cursor.varLen();
            if (!length || !cursor.take(*length))
                break;
            running = 0;
        } else if (status >= 0xF0) {
            break; // no other system message belongs in a file
        } else {
            running = status;
            const uint32_t dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            if (!cursor.take(dataBytes))
                break;
        }
    }
    return titles;
}

} // namespace player
