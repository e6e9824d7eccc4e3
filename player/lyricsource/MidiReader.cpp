#include "MidiReader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace lyricsource {
namespace {

constexpr std::string_view kTrackTag = "MTrk";

uint32_t bigEndian(std::span<const unsigned char> file, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | file[at + static_cast<size_t>(i)];
    return value;
}

bool tagAt(std::span<const unsigned char> file, size_t at, const char* tag) {
    return at + 4 <= file.size() && std::memcmp(file.data() + at, tag, 4) == 0;
}

// Data bytes after a status byte; system messages other than sysex and meta carry none
// of the running status.
size_t dataBytes(unsigned char status) {
    switch (status >> 4) {
    case 0xC:
    case 0xD:
        return 1;
    case 0xF:
        return status == 0xF2 ? 2 : (status == 0xF1 || status == 0xF3) ? 1 : 0;
    default:
        return 2;
    }
}

class TrackReader {
public:
    TrackReader(std::span<const unsigned char> file, MidiSong& song, ChannelEvents channelEvents)
        : file_(file), song_(song), keepChannelEvents_(channelEvents == ChannelEvents::Keep) {}

    // Reads one track from its first event; returns where the next chunk may begin.
    size_t read(size_t start, size_t declaredEnd) {
        Track& track = song_.tracks.emplace_back();
        at_ = start;
        int64_t tick = 0;
        unsigned char status = 0;
        bool ended = false;
        // The chunk length decides where a track ends only when it agrees with the events:
        // a track runs on past a length that is too short until its end-of-track event, and
        // one whose length is too long ends where the next chunk begins.
        while (at_ < file_.size()) {
            if (at_ >= declaredEnd && (ended || tagAt(file_, at_, "MTrk")))
                break;
            if (ended && tagAt(file_, at_, "MTrk"))
                break;
            const auto delta = varLen();
            if (!delta || at_ >= file_.size())
                break;
            tick += *delta;
            const unsigned char first = file_[at_];
            if (first == 0xFF) {
                ++at_;
                if (!meta(track, tick, ended))
                    break;
            } else if (first == 0xF0 || first == 0xF7) {
                ++at_;
                const auto length = varLen();
                if (!length)
                    break;
                skip(*length);
            } else if (first & 0x80) {
                ++at_;
                if (first < 0xF0) {
                    status = first;
                    channelEvent(track, tick, status);
                }
                skip(dataBytes(first));
            } else if (status != 0) {
                // Running status: this byte is the first data byte.
                channelEvent(track, tick, status);
                skip(dataBytes(status));
            } else {
                ++at_; // a data byte with no status before it says nothing
            }
        }
        return at_;
    }

private:
    std::optional<uint32_t> varLen() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            if (at_ >= file_.size())
                return std::nullopt;
            const unsigned char b = file_[at_++];
            value = value << 7 | (b & 0x7F);
            if (b < 0x80)
                return value;
        }
        return value; // a fifth byte is not read: the next event begins there
    }

    // The event's data bytes begin at at_; an event cut short by the file's end is not kept.
    void channelEvent(Track& track, int64_t tick, unsigned char status) {
        if (!keepChannelEvents_ || at_ + dataBytes(status) > file_.size())
            return;
        const auto channel = static_cast<uint8_t>(status & 0x0F);
        const unsigned char first = file_[at_];
        if ((status & 0xF0) == 0x90 && file_[at_ + 1] > 0)
            track.notes.push_back({tick, channel, static_cast<uint8_t>(first & 0x7F)});
        else if ((status & 0xF0) == 0xC0)
            track.programs.push_back({tick, channel, static_cast<uint8_t>(first & 0x7F)});
    }

    void skip(size_t n) { at_ = std::min(file_.size(), at_ + std::min(n, file_.size())); }

    bool meta(Track& track, int64_t tick, bool& ended) {
        if (at_ >= file_.size())
            return false;
        const unsigned char type = file_[at_++];
        const auto length = varLen();
        if (!length)
            return false;
        const size_t begin = at_;
        skip(*length);
        const bool whole = at_ - begin == *length;
        const std::string data(reinterpret_cast<const char*>(file_.data() + begin), at_ - begin);
        if (type == 0x2F)
            ended = true;
        else if (type == 0x51 && *length == 3 && whole)
            song_.tempi.push_back({tick, bigEndian(file_, begin, 3)});
        else if (type == 0x03 && track.name.empty())
            track.name = data;
        else if (type == kTextEvent || type == kLyricEvent)
            track.texts.push_back({tick, type, data});
        return true;
    }

    std::span<const unsigned char> file_;
    MidiSong& song_;
    bool keepChannelEvents_;
    size_t at_ = 0;
};

} // namespace

std::optional<MidiSong> readMidiSong(std::span<const unsigned char> file,
                                     ChannelEvents channelEvents) {
    if (file.size() < 14 || !tagAt(file, 0, "MThd"))
        return std::nullopt;
    MidiSong song;
    song.format = static_cast<uint16_t>(bigEndian(file, 8, 2));
    song.trackCount = static_cast<uint16_t>(bigEndian(file, 10, 2));
    song.division = static_cast<uint16_t>(bigEndian(file, 12, 2));
    const uint32_t headerLength = bigEndian(file, 4, 4);
    song.bodyStart = headerLength >= 6 && headerLength <= file.size() - 8 ? 8 + headerLength : 14;

    TrackReader reader(file, song, channelEvents);
    size_t at = song.bodyStart;
    while (at + 8 <= file.size()) {
        const size_t length = bigEndian(file, at + 4, 4);
        const size_t end = length <= file.size() - at - 8 ? at + 8 + length : file.size();
        if (tagAt(file, at, "MTrk")) {
            at = reader.read(at + 8, end);
        } else if (std::all_of(file.begin() + static_cast<ptrdiff_t>(at),
                               file.begin() + static_cast<ptrdiff_t>(at) + 4,
                               [](unsigned char c) { return c >= 'A' && c <= 'z'; })) {
            at = end; // a chunk of another kind
        } else {
            // Bytes between chunks: the next track, if any, is wherever its tag is.
            const unsigned char* next = std::search(file.data() + at + 1, file.data() + file.size(),
                                                    kTrackTag.begin(), kTrackTag.end());
            at = static_cast<size_t>(next - file.data());
        }
    }
    std::stable_sort(song.tempi.begin(), song.tempi.end(),
                     [](const Tempo& a, const Tempo& b) { return a.tick < b.tick; });
    return song;
}

} // namespace lyricsource
