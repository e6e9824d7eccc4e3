/*
 * Keeps the fake sequencer's state in plain fields: open and close reset it, play, pause and stop
 * switch its mode, and the position moves only through advanceTo and seek. Play and seek are
 * logged before the open check, so a test also sees commands sent to a closed device.
 */
#include "FakeDevice.h"

#include "DeviceMode.h"

#include <algorithm>

namespace player {

void FakeDevice::advanceTo(int32_t sixteenths) {
    if (!open_)
        return;
    // Past the end the position stays at the length and a playing song stops: with length 64,
    // advanceTo(70) reads 64 and stopped. A paused song stays paused.
    position_ = std::clamp(sixteenths, 0, songLength_);
    if (sixteenths >= songLength_ && mode_ == ModePlaying)
        mode_ = ModeStopped;
}

void FakeDevice::tick() {
    if (tickInterval_ != 0 && tick_)
        tick_();
}

std::optional<std::string> FakeDevice::open(const std::string& file) {
    close();
    log_.push_back("open " + file);
    // A failure is used once and leaves the device closed, since close ran first.
    if (openFailure_) {
        auto reason = std::move(*openFailure_);
        openFailure_.reset();
        return reason;
    }
    open_ = true;
    mode_ = ModeStopped;
    position_ = 0;
    startPosition_ = 0;
    error_ = 0;
    return std::nullopt;
}

void FakeDevice::close() {
    log_.push_back("close");
    open_ = false;
    mode_ = ModeNotOpen;
    position_ = 0;
}

void FakeDevice::play() {
    log_.push_back("play from " + std::to_string(startPosition_));
    if (!open_)
        return;
    // Pause stores the position as the start, so play resumes where pause left off.
    position_ = startPosition_;
    mode_ = ModePlaying;
}

void FakeDevice::pause() {
    log_.push_back("pause");
    if (mode_ == ModePlaying) {
        mode_ = ModePaused;
        startPosition_ = position_;
    }
}

void FakeDevice::stop() {
    log_.push_back("stop");
    if (open_)
        mode_ = ModeStopped;
}

void FakeDevice::setStartPosition(int32_t sixteenths) {
    startPosition_ = std::clamp(sixteenths, 0, length());
}

void FakeDevice::seek(int64_t tick) {
    log_.push_back("seek " + std::to_string(tick));
    if (!open_)
        return;
    // With 120 ticks per sixteenth, a seek to tick 250 puts both the position and the start
    // position at sixteenth 2, and keeps 250 for audibleTime.
    seekTick_ = std::clamp<int64_t>(tick, 0, int64_t{songLength_} * ticksPerSixteenth_);
    position_ = static_cast<int32_t>(seekTick_ / ticksPerSixteenth_);
    startPosition_ = position_;
}

// A seek lands on its own tick until the song moves on.
SongTime FakeDevice::audibleTime() const {
    const int64_t tick = int64_t{position()} * ticksPerSixteenth_;
    // At position 2 the tick is 240; 250 lies in [240, 360), so 250 is heard. Once advanceTo(3)
    // moves on, the plain 360 is heard instead.
    if (seekTick_ >= tick && seekTick_ < tick + ticksPerSixteenth_)
        return {position(), seekTick_};
    return {position(), tick};
}

int FakeDevice::openOutput() {
    log_.push_back("open output");
    return outputFailure_;
}

void FakeDevice::shortMessage(uint8_t status, uint8_t data1, uint8_t data2) {
    // Control changes are logged by channel, and other messages by their full status byte.
    if ((status & 0xF0) == 0xB0)
        log_.push_back("cc " + std::to_string(status & 0x0F) + " " + std::to_string(data1) + " " +
                       std::to_string(data2));
    else
        log_.push_back("msg " + std::to_string(status) + " " + std::to_string(data1) + " " +
                       std::to_string(data2));
}

// The fake song moves only when a test says so: a syllable ahead is never "due" by the clock.
int32_t FakeDevice::millisecondsUntil(int64_t tick) const {
    // Only a playing song has anything due.
    if (mode_ != ModePlaying)
        return -1;
    return tick <= audibleTime().tick ? 0 : -1;
}

} // namespace player
