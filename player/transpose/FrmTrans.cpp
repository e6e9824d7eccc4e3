/*
 * A non-modal dialog that shifts the current song by up to five half steps up or down, or resets
 * it. A transpose closes the device and remembers its mode and position. It then has the note-bend
 * library transpose from Input.sng, reopens Input.bin and goes on at the same place, playing or
 * paused. When the library fails or refuses, the chosen song is copied back over Input.bin and
 * reopened unchanged. The current shift is kept in key_ and shown in the main title, and key_ goes
 * back to 0 whenever the song path changes.
 */
#include "FrmTrans.h"

#include "device/DeviceMode.h"
#include "pipeline/SongTitle.h"
#include "state/AutoPlayOff.h"
#include "widgets/FitToContents.h"
#include "widgets/Twips.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <filesystem>

namespace player {
namespace {

const QString kCaption = QStringLiteral("Transpose song Up / Down");
// The position scroll bar and progress bar are updated only for songs no longer than this.
constexpr int32_t kLongestSong = 32000; // sixteenth notes the position controls can show

// A strip 4620 twips wide and 15 high. Two stacked strips, grey then white, draw the rule above
// the hint label.
QWidget* line(QWidget* parent, const QColor& colour, int top) {
    auto* l = new QWidget(parent);
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, colour);
    l->setPalette(palette);
    placeInTwips(l, 120, top, 4620, 15);
    return l;
}

} // namespace

FrmTrans::FrmTrans(PlayerState& state, SequencerDevice& device, Playback& playback,
                   AutoPlayLamps& lamps, Panel panel, NotebendLibrary& notebend, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state), device_(device), playback_(playback), lamps_(lamps), panel_(panel),
      notebend_(notebend) {
    setWindowTitle(kCaption);
    setModal(false);
    createControls();
    connect(CmdOk, &QPushButton::clicked, this, &FrmTrans::CmdOk_Click);
    connect(CmdReset, &QPushButton::clicked, this, &FrmTrans::CmdReset_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &FrmTrans::CmdCancel_Click);
    // A new song starts untransposed, so the remembered key is dropped on any path change.
    connect(&panel_.TxtPathName, &TextBox::Change, this, [this] { key_ = 0; });
}

// The geometry is in twips: row i of the radio buttons sits at top 120 + 300·i, so the fifth row
// is at 1320. fitToContents runs last, after every control is placed, so captions grow without
// crowding their neighbours.
void FrmTrans::createControls() {
    setFixedSize(twipsToPixels(4815, this), twipsToPixels(2055, this));
    for (int i = 0; i < 5; ++i) {
        const int top = 120 + 300 * i;
        OptUp[static_cast<size_t>(i)] =
            new QRadioButton(QStringLiteral("Up %1 half step").arg(i + 1), this);
        placeInTwips(OptUp[static_cast<size_t>(i)], 240, top, 1575, 195);
        auto* down = new QRadioButton(QStringLiteral("Down %1 half step").arg(i + 1), this);
        down->setLayoutDirection(Qt::RightToLeft); // the text on the left of the button
        placeInTwips(down, 1920, top, 1575, 195);
        OptDn[static_cast<size_t>(i)] = down;
    }
    OptUp[0]->setChecked(true);

    CmdOk = new QPushButton(QStringLiteral("Transpose"), this);
    placeInTwips(CmdOk, 3600, 120, 1095, 375);
    CmdReset = new QPushButton(QStringLiteral("Reset"), this);
    placeInTwips(CmdReset, 3600, 600, 1095, 375);
    CmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    placeInTwips(CmdCancel, 3600, 1080, 1095, 375);
    // With auto-default off, focusing a button does not make it the default; Cancel stays the one
    // Enter presses.
    for (QPushButton* b : {CmdOk, CmdReset, CmdCancel})
        b->setAutoDefault(false);
    CmdCancel->setDefault(true); // Enter; Esc rejects the dialog, which hides it

    line(this, QColor(128, 128, 128), 1620);
    line(this, Qt::white, 1635);

    Label1 = new QLabel(
        QStringLiteral("Select steps to transpose current song, then click <Transpose>"), this);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label1->setPalette(palette);
    placeInTwips(Label1, 120, 1740, 4575, 255);
    fitToContents(*this);
}

// Title and enabled state are restored here, because transpose() disables the dialog and retitles
// it while working.
void FrmTrans::CmdTrans_Click() {
    setWindowTitle(kCaption);
    setEnabled(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

// Radio buttons that share a parent are exclusive, so one option is checked; "Down 3" gives -3.
// The Down loop runs second, so its value would win if both sides were checked.
int FrmTrans::chosenShift() const {
    int shift = 0;
    for (int i = 0; i < 5; ++i) {
        if (OptUp[static_cast<size_t>(i)]->isChecked())
            shift = i + 1;
    }
    for (int i = 0; i < 5; ++i) {
        if (OptDn[static_cast<size_t>(i)]->isChecked())
            shift = -(i + 1);
    }
    return shift;
}

// Mode and position are read before close(), because a closed device can no longer report them.
FrmTrans::SongPlace FrmTrans::closeDevice() {
    const SongPlace place{device_.mode(), device_.position()};
    device_.close();
    playback_.markClosed();
    return place;
}

// A nonzero result from open() is taken as failure. Only a song that was playing or paused keeps
// its place, clamped to the new length: a position of 500 in a song now 400 long resumes at 400. A
// paused song is played on and then paused again, so it stays where it was.
bool FrmTrans::openInputSong(SongPlace place) {
    if (device_.open("Input.bin"))
        return false;
    state_.SongLength = device_.length();
    const bool goesOn = place.mode == ModePlaying || place.mode == ModePaused;
    const int32_t position = goesOn ? std::min(place.position, state_.SongLength) : 0;
    if (state_.SongLength <= kLongestSong) {
        panel_.HScroll1.setMaximum(state_.SongLength);
        panel_.HScroll1.setValue(position);
        // One more than the length, so the last position still fits below the maximum.
        panel_.ProgressBar1.setMaximum(state_.SongLength + 1);
        panel_.ProgressBar1.setValue(position);
    }
    // A change of key is no reason to start the song again: it goes on where it was, as it
    // was (the lyric has not moved).
    if (goesOn)
        playback_.playOnFrom(position);
    if (place.mode == ModePaused)
        playback_.PauseResume();
    return true;
}

void FrmTrans::cannotOpen() {
    panel_.LblVersion.setText(QStringLiteral("Cannot open input song."));
    hide();
}

// QDir::filePath returns an absolute path unchanged, so both kinds of entry resolve. The
// error_code overload reports a failed copy instead of throwing.
bool FrmTrans::reopenUntransposed(SongPlace place) {
    // A bare name is a song of the song folder, a whole path one opened from elsewhere.
    const QString song = QDir(state_.SongFolder).filePath(panel_.TxtPathName.text());
    std::error_code failed;
    std::filesystem::copy_file(song.toStdString(), "Input.bin",
                               std::filesystem::copy_options::overwrite_existing, failed);
    return !failed && openInputSong(place);
}

void FrmTrans::restoreUntransposed(SongPlace place) {
    if (!reopenUntransposed(place)) {
        cannotOpen();
        return;
    }
    showKey(0);
    hide();
}

// Worked titles: "lyric" with -2 gives "lyric  · Key -2", with 3 gives "lyric  · Key +3". arg()
// writes the minus itself, so the "+" is added only for positive shifts.
void FrmTrans::showKey(int shift) {
    key_ = shift;
    const QString title = songTitle(panel_.TxtPathName.text());
    panel_.LblTitle.setText(shift == 0
                                ? title
                                : QStringLiteral("%1  \u00b7  Key %2%3")
                                      .arg(title, shift > 0 ? QStringLiteral("+") : QString())
                                      .arg(shift));
}

void FrmTrans::CmdOk_Click() {
    transpose(chosenShift());
}

void FrmTrans::changeKeyTo(int shift) {
    // Out-of-range requests are clamped to the widest shift, and a shift of 0 is treated as a
    // reset.
    shift = std::clamp(shift, -kWidestShift, kWidestShift);
    if (shift == 0)
        CmdReset_Click();
    else
        transpose(shift);
}

// The dialog is disabled and retitled while it works; CmdTrans_Click undoes both when the dialog
// is shown again.
void FrmTrans::transpose(int shift) {
    setEnabled(false);
    setWindowTitle(QStringLiteral("Working, please wait..."));
    AutoPlayOff(state_, lamps_);
    const SongPlace place = closeDevice();

    // The library always starts from the untransposed copy, so shifts never add up.
    const std::optional<int> result = notebend_.Transpose(shift, "Input.sng");
    if (!result) {
        panel_.LblVersion.setText(QStringLiteral("Transpose Error."));
        restoreUntransposed(place);
        return;
    }
    // A nonzero result means the library ran but declined, and the song is restored unchanged.
    if (*result != 0) {
        // The reason is in "Error2.msg"; the user just hears the song as it was.
        restoreUntransposed(place);
        return;
    }
    if (!openInputSong(place)) {
        cannotOpen();
        return;
    }
    panel_.LblVersion.setText(QStringLiteral("Transpose Ok"));
    showKey(shift);
    hide();
}

// Reset reopens the chosen song's own bytes, so any earlier shift is undone regardless of key_.
void FrmTrans::CmdReset_Click() {
    const SongPlace place = closeDevice();
    if (!reopenUntransposed(place)) {
        cannotOpen();
        return;
    }
    panel_.LblVersion.setText(QStringLiteral("Reset Ok"));
    showKey(0);
    hide();
}

// The base handler runs first. The dialog then hides only when it is shown and has just lost
// activation to another window.
void FrmTrans::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Turning to another window of the player puts the dialog away.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
}

} // namespace player
