#pragma once
// The gate every event of FluidSynth's MIDI file player passes on its way to the
// synthesiser: it drops the note-ons of the channels the melody guide silences and lets
// everything else through, so a channel keeps its instrument, volume and pedals and sounds
// as written again the moment it is let through.
#include "MelodyGuide.h"

#include <atomic>
#include <cstdint>
#include <fluidsynth.h>
#include <optional>

namespace player {

class ChannelGate {
public:
    explicit ChannelGate(fluid_synth_t* synth) : synth_(synth) {}

    // Without a melody channel every channel sounds. Notes still sounding on a channel that
    // falls silent are released at once. The caller makes sure no event is passing
    // meanwhile (the device's render lock), or a note-on already let through could outlast
    // the release.
    void set(std::optional<int> melody, MelodyGuide guide);
    bool sounds(int channel) const;

    // FluidSynth's playback callback (handle_midi_event_func_t) with the gate as its data;
    // it runs on whichever thread renders the sound.
    static int passEvent(void* gate, fluid_midi_event_t* event);

private:
    fluid_synth_t* synth_;
    std::atomic<uint16_t> silent_{0}; // one bit per channel whose note-ons are dropped
};

} // namespace player
