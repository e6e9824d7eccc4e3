// Any bytes the user chooses as a song go through the lenient reader (also for its notes,
// where the melody is looked for) and the rewrite: they must give a copy the extractor
// reads with its lyric, or no copy, and never a crash, a read outside the file or a copy
// over the limit.
#include "lyricsource/ExtractorReading.h"
#include "lyricsource/LyricRewrite.h"
#include "lyricsource/MidiReader.h"
#include "lyricsource/TempoMap.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kLimit = 1 << 20;
    const std::span<const unsigned char> song(data, size);
    if (const auto tempo = lyricsource::TempoMap::read(song);
        tempo && tempo->milliseconds(1) > tempo->milliseconds(1 << 30))
        __builtin_trap();
    if (const auto read = lyricsource::readMidiSong(song, lyricsource::ChannelEvents::Keep))
        for (const lyricsource::Track& track : read->tracks)
            for (const lyricsource::NoteStart& note : track.notes)
                if (note.channel > 15 || note.key > 127)
                    __builtin_trap();
    const auto copy = lyricsource::rewriteForExtractor(song, kLimit);
    if (copy && (copy->size() > kLimit || !lyricsource::extractorFindsLyric(*copy)))
        __builtin_trap();
    return 0;
}
