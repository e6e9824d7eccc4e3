#pragma once
// A lenient reader of Standard MIDI Files for what the lyric needs: every track's text,
// lyric and name events and the song's tempo changes, each at its absolute tick, and on
// request the notes' starts and program changes, to tell which channel plays the tune. It
// reads what players play and the extractor refuses: format 0 and 2, running status, more
// than one end-of-track event in a track, chunk lengths that are too short or too long, a
// last track cut short. It never fails inside a track: what cannot be read ends that track.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lyricsource {

inline constexpr unsigned char kTextEvent = 0x01;
inline constexpr unsigned char kLyricEvent = 0x05;

// The data bytes of one text (type 1) or lyric (type 5) meta event.
struct MetaText {
    int64_t tick = 0; // from the start of the song
    unsigned char type = kTextEvent;
    std::string bytes;
};

// A note-on with a velocity above 0; one of velocity 0 ends a note and is not kept.
struct NoteStart {
    int64_t tick = 0;
    uint8_t channel = 0; // 0..15
    uint8_t key = 0;
};

struct ProgramChange {
    int64_t tick = 0;
    uint8_t channel = 0;
    uint8_t program = 0;
};

struct Track {
    std::string name;            // the first track name event's bytes
    std::vector<MetaText> texts; // text and lyric events, in the order of the file
    // Only when the channel events were asked for; in the order of the file.
    std::vector<NoteStart> notes;
    std::vector<ProgramChange> programs;
};

struct Tempo {
    int64_t tick = 0;
    uint32_t microsPerQuarter = 500000;
};

struct MidiSong {
    uint16_t format = 1;
    uint16_t division = 0;   // the header's word as it is; the top bit marks time code
    uint16_t trackCount = 0; // as the header says
    size_t bodyStart = 0;    // the first byte after the header chunk
    std::vector<Track> tracks;
    std::vector<Tempo> tempi; // from every track, ordered by tick
};

enum class ChannelEvents { Skip, Keep };

// No value when the bytes do not begin with a whole header chunk.
std::optional<MidiSong> readMidiSong(std::span<const unsigned char> file,
                                     ChannelEvents channelEvents = ChannelEvents::Skip);

} // namespace lyricsource
