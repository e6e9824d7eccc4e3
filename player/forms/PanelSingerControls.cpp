/*
 * Passes the two keys the panel answers itself on to FrmMain's handlers.
 */
#include "PanelSingerControls.h"

#include "FrmMain.h"

namespace player {

void PanelSingerControls::nextEncoding() {
    panel_.NextEncoding();
}

void PanelSingerControls::toggleLookAhead() {
    panel_.ToggleLookAhead();
}

} // namespace player
