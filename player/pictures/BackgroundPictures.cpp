/*
 * BackgroundPictures runs the slideshow behind the lyric, keeping all its decisions in the shared
 * PlayerState. Timer3 picks another entry of the picture list and writes its name into the hidden
 * TxtPictName. The change handler then loads that picture at once, or, while the device plays,
 * only checks that the file opens and marks PictureChangeDue. ChangePicture makes the pending load
 * at a lyric line start or after the lyric data has ended, then re-arms Timer3. The two click
 * handlers switch between picture mode and the movie background, and chooseInterval and
 * intervalOption map the window's three options to an interval and lead.
 */
#include "BackgroundPictures.h"

#include "device/DeviceMode.h"

#include <QDir>
#include <QFile>
#include <array>

namespace player {
namespace {

// chooseInterval stores both values of the chosen row into the state.
struct IntervalOption {
    int32_t interval; // milliseconds
    int32_t lead;     // sixteenth notes
};

// The captions promise 15, 30 and 45 seconds; the first two change sooner.
constexpr std::array<IntervalOption, 3> kIntervals{{{10000, 0}, {25000, 4}, {45000, 8}}};

// A syllable starting with '/' or '\' opens a new lyric line; an empty one never does.
bool beginsLine(const std::string& syllable) {
    return !syllable.empty() && (syllable.front() == '/' || syllable.front() == '\\');
}

} // namespace

BackgroundPictures::BackgroundPictures(PlayerState& state, SequencerDevice& device,
                                       FileListBox& FileList, PictureCanvas& Image1,
                                       ImageBox& Image2, QLabel& LblVersion, UniformDraw draw,
                                       QWidget& panel)
    : QObject(&panel), state_(state), device_(device), FileList_(FileList), Image1_(Image1),
      Image2_(Image2), LblVersion_(LblVersion), draw_(std::move(draw)) {
    TxtPictName = new TextBox(&panel);
    TxtPictName->hide();
    Timer3 = new FormTimer(this);
    // The slideshow is armed from construction with the state's current interval.
    Timer3->setInterval(state.PictureInterval);
    connect(TxtPictName, &TextBox::Change, this, &BackgroundPictures::TxtPictName_Change);
    connect(Timer3, &FormTimer::Timer, this, &BackgroundPictures::Timer3_Timer);
}

void BackgroundPictures::Timer3_Timer() {
    // Setting the interval to 0 first makes this one tick per arming; ChangePicture,
    // restartPictureTimer or chooseInterval arm it again.
    Timer3->setInterval(0);
    // With a change already pending, no new picture is picked; the pending one still waits for
    // ChangePicture.
    if (state_.PictureChangeDue != False)
        return;
    // The change is only marked, so ChangePicture keeps the chain going without a picture.
    if (state_.BrowseOpen != False || state_.PlainBackground != False) {
        state_.PictureChangeDue = True;
        return;
    }
    const int picked = pickOther(FileList_.listCount(), FileList_.listIndex(), draw_);
    FileList_.setListIndex(picked);
    // The text change, through the connection made in the constructor, is what loads or schedules
    // the picture.
    TxtPictName->setText(FileList_.fileName());
}

// The list names pictures bare; they are files of its folder, which is not the current one.
QString BackgroundPictures::picturePath() const {
    return QDir(FileList_.folder()).filePath(state_.PictureFile);
}

void BackgroundPictures::TxtPictName_Change() {
    // The name is stored before any branch, so picturePath and the failure message use the new
    // name.
    state_.PictureFile = TxtPictName->text();
    bool done = true;
    // While playing, only an open check is made; the load waits for ChangePicture, so the lyric is
    // not wiped mid-line.
    if (device_.mode() == ModePlaying) {
        QFile file(picturePath());
        done = file.open(QIODevice::ReadOnly);
        if (done) {
            LblVersion_.setText(QStringLiteral("Ready to load ") + state_.PictureFile);
            state_.PictureChangeDue = True;
        }
    } else if (state_.PictureMode != False) {
        done = Image1_.loadPicture(picturePath());
    } else {
        Image1_.repaintPicture();
    }
    // Any failure clears the pending flag, so ChangePicture will not try a file that failed to
    // open.
    if (!done) {
        state_.PictureChangeDue = False;
        LblVersion_.setText(QStringLiteral("Cannot Open/Load ") + state_.PictureFile + u'.');
    }
}

void BackgroundPictures::ChangePicture(const std::string& CurLyr) {
    // For example, "/Hello" passes, while "lo" returns with the flag still set, until the lyric
    // data has ended.
    if (state_.LyricDataEnded == False && !beginsLine(CurLyr))
        return;
    // The canvas position is read before the load and restored after it, so the change leaves the
    // lyric where it was.
    const double x = Image1_.currentX();
    const double y = Image1_.currentY();
    bool loaded = true;
    if (state_.BrowseOpen == False && state_.PictureMode != False)
        loaded = Image1_.loadPicture(picturePath());
    else
        Image1_.repaintPicture();
    // The flag is cleared whether or not the load succeeded.
    state_.PictureChangeDue = False;
    LblVersion_.setText(loaded ? QStringLiteral("Ze Dazarav Uzadiz V208")
                               : QStringLiteral("Cannot load ") + state_.PictureFile + u'.');
    Timer3->setInterval(state_.PictureInterval);
    Image1_.moveTo(x, y);
}

bool BackgroundPictures::changeWaitsForLyric() const {
    // While this holds, both click handlers ignore clicks, so the pending change is not overtaken.
    return state_.PictureChangeDue != False && device_.mode() == ModePlaying;
}

void BackgroundPictures::Image1_Click() {
    // The click turns picture mode on only from the plain background.
    if (state_.PlainBackground == False || changeWaitsForLyric())
        return;
    state_.PictureFile = FileList_.fileName();
    state_.PictureMode = True;
    state_.PlainBackground = False;
    LblVersion_.setText(QStringLiteral("Picture Mode is now ON"));
    // The movie background stays when the picture cannot be shown.
    if (!Image1_.loadPicture(picturePath()))
        LblVersion_.setText(QStringLiteral("Cannot load ") + state_.PictureFile + u'.');
}

void BackgroundPictures::LblTim_Click() {
    if (changeWaitsForLyric())
        return;
    state_.PictureMode = False;
    state_.PlainBackground = True;
    LblVersion_.setText(QStringLiteral("Picture Mode is now OFF"));
    // The movie background from Image2 becomes the canvas picture.
    Image1_.setPicture(Image2_.picture().toImage());
}

void BackgroundPictures::restartPictureTimer() {
    if (state_.PicturesAvailable == False)
        return;
    TxtPictName->setText(FileList_.fileName());
    Timer3->setInterval(state_.PictureInterval);
}

void BackgroundPictures::chooseInterval(int option) {
    // at() throws std::out_of_range for an option outside 0 to 2.
    const IntervalOption& chosen = kIntervals.at(static_cast<size_t>(option));
    state_.PictureInterval = chosen.interval;
    state_.PictureLead = chosen.lead;
    Timer3->setInterval(state_.PictureInterval);
}

// Any interval other than those of options 0 and 2 reports option 1.
int BackgroundPictures::intervalOption() const {
    if (state_.PictureInterval == kIntervals[0].interval)
        return 0;
    if (state_.PictureInterval == kIntervals[2].interval)
        return 2;
    return 1;
}

} // namespace player
