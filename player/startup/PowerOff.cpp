/*
 * Power-off closes the device, marks the state stopped and disables both windows and the timers.
 * It then closes every file the state holds, deletes the nine working files and clears the working
 * folder before calling end.
 */
#include "PowerOff.h"

#include "pipeline/WorkingFiles.h"

#include <WorkFolder.h>

namespace player {

PowerOff::PowerOff(PlayerState& state, SequencerDevice& device, Parts parts,
                   std::function<void()> end)
    : state_(state), device_(device), parts_(std::move(parts)), end_(std::move(end)) {}

void PowerOff::CmdOff_Click() {
    device_.close();
    state_.IsPlaying = False;
    state_.IsStopped = True;
    // From here nothing may keep the program from ending: each step's failure is ignored.
    parts_.FrmMain.setEnabled(false);
    parts_.FrmLyric.setEnabled(false);
    for (FormTimer* timer : parts_.timers)
        timer->setEnabled(false);
    state_.OpenFiles.closeAll();
    state_.DatFile.close();
    state_.StrFile.close();
    deleteWorkingFiles(kPowerOffFiles);
    // An empty working-folder name is skipped, so clearFolder is only given a folder that was set.
    if (!state_.WorkFolder.isEmpty())
        platform::clearFolder(state_.WorkFolder.toStdString());
    end_();
}

} // namespace player
