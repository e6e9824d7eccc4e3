#pragma once
// The transpose dialog: plays the current song up to five half steps higher or lower
// through the transposer library, or puts the untransposed song back. It is modeless and
// never goes away: closing it in any way hides it, and its choice stays for next time.
#include "NotebendLibrary.h"
#include "device/SequencerDevice.h"
#include "playback/Playback.h"
#include "state/AutoPlayLamps.h"
#include "state/PlayerState.h"
#include "widgets/TextBox.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

namespace player {

class FrmTrans : public QDialog {
    Q_OBJECT
public:
    // The panel's controls the dialog reports to.
    struct Panel {
        QLabel& LblVersion;
        QLabel& LblTitle;     // the song title, with the key in use when it is not the song's own
        TextBox& TxtPathName; // the current song's path
        QScrollBar& HScroll1;
        QProgressBar& ProgressBar1;
    };

    // The song goes on from where it was, in its new key: playback plays it on.
    FrmTrans(PlayerState& state, SequencerDevice& device, Playback& playback, AutoPlayLamps& lamps,
             Panel panel, NotebendLibrary& notebend, QWidget* parent = nullptr);

    std::array<QRadioButton*, 5> OptUp{}; // Up 1 to Up 5 half steps
    std::array<QRadioButton*, 5> OptDn{}; // Down 1 to Down 5 half steps
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdReset = nullptr;
    QPushButton* CmdCancel = nullptr;
    QLabel* Label1 = nullptr;

    // What the panel's CmdTrans click does: the first caption back, enabled, shown.
    void CmdTrans_Click();
    void CmdOk_Click();
    void CmdReset_Click();
    void CmdCancel_Click() { hide(); }

    // Half steps of the chosen option: 1 to 5 up, -1 to -5 down.
    int chosenShift() const;

    // The key a singer steps to while the song plays: `shift` half steps from the song's own
    // (within kWidestShift either way, as the transposer allows), going on from where the
    // song is, as Ok and Reset do.
    void changeKeyTo(int shift);
    // The key in use, 0 for the song's own; back to 0 when another song is chosen.
    int key() const { return key_; }
    static constexpr int kWidestShift = 6;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Where the song was when the dialog closed it, to go on from there.
    struct SongPlace {
        int32_t mode;
        int32_t position; // sixteenth notes
    };

    void createControls();
    SongPlace closeDevice();
    // Opens "Input.bin", shows its length on the position controls and goes on from the
    // place; false on failure.
    bool openInputSong(SongPlace place);
    // Copies the chosen song over "Input.bin" and opens it; false on failure.
    bool reopenUntransposed(SongPlace place);
    void restoreUntransposed(SongPlace place);
    void cannotOpen();
    // The title line shows the key in use, until the next song is loaded.
    void showKey(int shift);
    void transpose(int shift);

    PlayerState& state_;
    SequencerDevice& device_;
    Playback& playback_;
    AutoPlayLamps& lamps_;
    Panel panel_;
    int key_ = 0;
    NotebendLibrary& notebend_;
};

} // namespace player
