#include "ChannelGate.h"

namespace player {
namespace {

constexpr int kChannels = 16;
constexpr int kNoteOn = 0x90;
constexpr int kSustainPedal = 64;
constexpr int kSostenutoPedal = 66;

// Releases the channel's notes. A note held by a pedal outlives the release; lifting the
// pedal for a moment lets it go, and putting it back leaves the channel as the song has it
// for when it sounds again.
void release(fluid_synth_t* synth, int channel) {
    fluid_synth_all_notes_off(synth, channel);
    for (int pedal : {kSustainPedal, kSostenutoPedal}) {
        int value = 0;
        if (fluid_synth_get_cc(synth, channel, pedal, &value) == FLUID_OK && value >= 64) {
            fluid_synth_cc(synth, channel, pedal, 0);
            fluid_synth_cc(synth, channel, pedal, value);
        }
    }
}

uint16_t silentChannels(std::optional<int> melody, MelodyGuide guide) {
    if (!melody || *melody < 0 || *melody >= kChannels)
        return 0;
    const auto bit = static_cast<uint16_t>(1u << *melody);
    switch (guide) {
    case MelodyGuide::Muted:
        return bit;
    case MelodyGuide::Solo:
        return static_cast<uint16_t>(~bit); // the drums too: the tune alone
    case MelodyGuide::Normal:
        break;
    }
    return 0;
}

} // namespace

void ChannelGate::set(std::optional<int> melody, MelodyGuide guide) {
    const uint16_t silent = silentChannels(melody, guide);
    const uint16_t silenced = silent & ~silent_.exchange(silent);
    for (int channel = 0; channel < kChannels; ++channel)
        if (silenced & (1u << channel))
            release(synth_, channel);
}

bool ChannelGate::sounds(int channel) const {
    return channel < 0 || channel >= kChannels || !(silent_.load() & (1u << channel));
}

int ChannelGate::passEvent(void* gate, fluid_midi_event_t* event) {
    auto* self = static_cast<ChannelGate*>(gate);
    // A note-on of velocity 0 is a note-off and always passes.
    if (fluid_midi_event_get_type(event) == kNoteOn && fluid_midi_event_get_velocity(event) > 0 &&
        !self->sounds(fluid_midi_event_get_channel(event)))
        return FLUID_OK;
    return fluid_synth_handle_midi_event(self->synth_, event);
}

} // namespace player
