#pragma once
// CmdOff_Click, the power-off: the song is closed, the windows go deaf, the timers stop,
// every file is closed, the nine working files are deleted and the private working folder
// is emptied of anything else left there (the extractor's "sty.err"); then the program
// ends. Nothing of the session is left behind.
#include "device/SequencerDevice.h"
#include "state/PlayerState.h"
#include "widgets/FormTimer.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace player {

// In the order they are deleted, before the rest of the working folder.
inline constexpr std::array<const char*, 9> kPowerOffFiles{
    "Error1.msg", "Error2.msg", "Input.sng",  "Input.bin", "Input.dat",
    "Input.str",  "Input.tit",  "Input0.dat", "Input0.str"};

class PowerOff {
public:
    struct Parts {
        QWidget& FrmMain;
        QWidget& FrmLyric;
        std::vector<FormTimer*> timers; // Timer2 and Timer3
    };

    // end: leaves the program; it does not return in the player.
    PowerOff(PlayerState& state, SequencerDevice& device, Parts parts, std::function<void()> end);

    void CmdOff_Click();

private:
    PlayerState& state_;
    SequencerDevice& device_;
    Parts parts_;
    std::function<void()> end_;
};

} // namespace player
