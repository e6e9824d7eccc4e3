// Writes a few small songs in the layouts the rewrite serves, for the fuzz run to start from.
#include "MidiBuilder.h"
#include "TempDir.h"

#include <filesystem>

// Takes the corpus folder as its only argument, creating it when needed; any other count of
// arguments ends with 2.
int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::filesystem::path corpus(argv[1]);
    std::filesystem::create_directories(corpus);

    testkit::TrackBuilder tempo;
    tempo.tempo(0, 500000).tempo(960, 400000).endOfTrack(1920);
    testkit::TrackBuilder notes;
    // The second event carries no status byte, so it stands under the running status of the
    // note-on before it.
    notes.noteOn(0, 0, 60, 100).raw(240, {62, 90}).noteOff(240, 0, 60).endOfTrack(480);
    testkit::TrackBuilder lyric;
    lyric.trackName(0, "Words").text(0, "@TSong").lyric(480, "Hel").lyric(120, "lo\r");
    // Line ends as CR and as doubled LF, a leading slash and a second end of track give the reader
    // its lenient cases.
    lyric.lyric(120, "world\n\n").lyric(240, "/again").endOfTrack().endOfTrack();
    testkit::writeBytes(corpus / "format0.kar", testkit::MidiBuilder(0, 480).track(lyric).build());
    testkit::writeBytes(
        corpus / "track4.kar",
        testkit::MidiBuilder(1, 96).track(tempo).track(notes).track(notes).track(lyric).build());
    testkit::writeBytes(
        corpus / "soft-karaoke.kar",
        testkit::MidiBuilder(1, 480).track(tempo).track(notes).track(lyric).build());
    return 0;
}
