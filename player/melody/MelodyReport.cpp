// melody_report FOLDER: for every song of the folder, the channel the player takes for the
// melody, its score and the runner-up, and each channel's program and track name, so that
// the choice can be checked by hand against what the song's maker wrote.
#include "MelodyChannel.h"
#include "lyricsource/LyricChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace player;

namespace {

// Lowercases byte by byte, casting each byte to unsigned char before tolower so bytes above 127 do
// not arrive as negative values. This lets ".MID" and ".mid" pass alike and orders names
// regardless of case.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Lists only the folder's direct entries, not its subfolders. Directory iteration comes in no set
// order, so the list is sorted by lowercased file name to give the same report order on each run.
std::vector<fs::path> songsIn(const fs::path& folder) {
    std::vector<fs::path> songs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string ext = lower(entry.path().extension().string());
        if (entry.is_regular_file() && (ext == ".kar" || ext == ".mid"))
            songs.push_back(entry.path());
    }
    std::sort(songs.begin(), songs.end(), [](const fs::path& a, const fs::path& b) {
        return lower(a.filename().string()) < lower(b.filename().string());
    });
    return songs;
}

// Printable: a track name may hold any byte.
std::string shown(const std::string& bytes) {
    // No locale is set, so under the C locale every byte above 127 counts as unprintable: a name
    // in a multi-byte encoding shows as a run of '?'.
    std::string out;
    for (char c : bytes)
        out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return out;
}

struct ChannelInfo {
    int program = -1;      // the first program change, -1 when there is none
    std::string trackName; // of the track holding most of its notes
};

// A channel's track name comes from the track with the most notes on that channel, and the strict
// comparison keeps the earlier track on a tie. Its program is the change with the lowest tick over
// all tracks. A channel with no change keeps -1, and a channel with a change but no notes still
// gets an entry.
std::map<int, ChannelInfo> channelInfo(const lyricsource::MidiSong& song) {
    std::map<int, ChannelInfo> info;
    std::map<int, size_t> mostNotes;
    int64_t firstProgram[16];
    // Starting at INT64_MAX lets any change's tick, 0 included, count as earlier.
    std::fill(std::begin(firstProgram), std::end(firstProgram), INT64_MAX);
    for (const lyricsource::Track& track : song.tracks) {
        std::map<int, size_t> notes;
        for (const lyricsource::NoteStart& note : track.notes)
            ++notes[note.channel];
        for (const auto& [channel, count] : notes)
            if (count > mostNotes[channel]) {
                mostNotes[channel] = count;
                info[channel].trackName = shown(track.name);
            }
        for (const lyricsource::ProgramChange& change : track.programs)
            if (change.tick < firstProgram[change.channel]) {
                firstProgram[change.channel] = change.tick;
                info[change.channel].program = change.program;
            }
    }
    return info;
}

void report(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Reading through the stream's buffer leaves the stream's state alone, so the check below
    // fails on the stream only when the file could not be opened. Such a file is reported like
    // bytes that are no Standard MIDI File.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::printf("%s\n", file.filename().c_str());
    const auto song = lyricsource::readMidiSong(bytes, lyricsource::ChannelEvents::Keep);
    if (!in || !song) {
        std::printf("  no Standard MIDI File\n\n");
        return;
    }
    std::vector<int64_t> syllables;
    // Without a lyric the syllable list stays empty. Every channel then scores 0 and no melody is
    // named, yet the channels are still listed with their runner-up.
    if (const auto lyric = lyricsource::chooseLyric(*song))
        for (const lyricsource::Syllable& s : lyric->syllables)
            syllables.push_back(s.tick);
    const MelodyFinding finding = findMelodyChannel(*song, syllables);
    std::printf("  %zu syllables; melody: ", syllables.size());
    // Channels print from 1. The first entry is the chosen channel, since findMelodyChannel moves
    // it to the front.
    if (finding.channel)
        std::printf("channel %d, score %.3f", *finding.channel + 1, finding.channels[0].score);
    else
        std::printf("none");
    if (finding.channels.size() > 1)
        std::printf("; runner-up channel %d, score %.3f", finding.channels[1].channel + 1,
                    finding.channels[1].score);
    std::printf("\n  channel  score  met  on-syl chords starts program  track\n");
    const auto info = channelInfo(*song);
    for (const ChannelMatch& m : finding.channels) {
        const auto it = info.find(m.channel);
        const ChannelInfo channel = it == info.end() ? ChannelInfo{} : it->second;
        std::printf("  %7d  %.3f %.2f   %.2f   %.2f %6zu %7s  %s\n", m.channel + 1, m.score,
                    m.syllablesMet, m.startsOnSyllables, m.chordShare, m.noteStarts,
                    channel.program < 0 ? "-" : std::to_string(channel.program).c_str(),
                    channel.trackName.c_str());
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: melody_report FOLDER\n");
        return 2;
    }
    std::error_code error;
    // The error_code overload turns a missing or unreadable path into the plain message below
    // rather than an exception.
    if (!fs::is_directory(argv[1], error)) {
        std::fprintf(stderr, "melody_report: %s is no folder\n", argv[1]);
        return 1;
    }
    std::printf("Channels count from 1 as people do (the drums are 10 and never the melody); "
                "programs from 0.\n\"met\": share of syllables with a note start within a "
                "sixteenth note; \"on-syl\": share of the channel's note starts near a "
                "syllable.\n\n");
    for (const fs::path& song : songsIn(argv[1]))
        report(song);
    return 0;
}
