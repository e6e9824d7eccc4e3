#pragma once
// The singer's controls the panel answers by itself: the lyric's character set and the
// early next line, the two keys the panel had before the table. The player session, once
// it is given to the panel (FrmMain::setSingerControls), answers all of them; until then
// the other keys of the table do nothing.
#include "session/SingerControls.h"

namespace player {

class FrmMain;

class PanelSingerControls : public SingerControls {
public:
    explicit PanelSingerControls(FrmMain& panel) : panel_(panel) {}

    void nextEncoding() override;
    void toggleLookAhead() override;

    void playPause() override {}
    void stop() override {}
    void seekBy(int64_t) override {}
    void previousSong() override {}
    void nextSong() override {}
    void stepKey(int) override {}
    void stepTempo(int) override {}
    void stepLyricOffset(int) override {}
    void cycleMelodyGuide() override {}

private:
    FrmMain& panel_;
};

} // namespace player
