/*
 * FrmPictList builds the picture-list tool window at fixed twip positions, taking FileList in as
 * its child, with three interval options and buttons for size, hide and select. Option clicks go
 * to chooseInterval. Select, or Return in the list, writes the chosen name into the slideshow's
 * TxtPictName, which loads or schedules the picture. The size button stops the device and calls
 * the injected sizer to switch the lyric screen between full and small size. Each activation
 * re-syncs the checked option and the size button from PlayerState, while losing activation or
 * closing only hides the window.
 */
#include "FrmPictList.h"

#include "widgets/FitToContents.h"
#include "widgets/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace player {

FrmPictList::FrmPictList(PlayerState& state, SequencerDevice& device, FileListBox* FileList,
                         BackgroundPictures& pictures, DisplaySizer SetDisplaySize, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      FileList(FileList), state_(state), device_(device), pictures_(pictures),
      SetDisplaySize_(std::move(SetDisplaySize)) {
    setWindowTitle(QStringLiteral("Picture List *.bmp, *.jpg, *.gif"));
    setFixedSize(twipsToPixels(4710, this), twipsToPixels(3690, this));

    // Reparenting makes this window the list's Qt parent, so the list is destroyed with it.
    FileList->setParent(this);
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPointSizeF(9.75);
    FileList->setFont(listFont);
    placeInTwips(FileList, 120, 120, 3255, 3450);
    connect(FileList, &FileListBox::returnPressed, this, [this] { CmdSelect_Click(); });

    Label1 = new QLabel(QStringLiteral("Change picture every"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    placeInTwips(Label1, 3480, 600, 1155, 435);

    const std::array<const char*, 3> captions{"15 s", "30 s", "45 s"};
    // The options step 300 twips down, at 1140, 1440 and 1740, and each lambda carries its own
    // index.
    for (size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        placeInTwips(Option1[i], 3660, 1140 + 300 * static_cast<int>(i), 795, 255);
        connect(Option1[i], &QRadioButton::clicked, this,
                [this, i] { Option1_Click(static_cast<int>(i)); });
    }
    // This is only the initial check; Form_Activate replaces it with the option matching the
    // interval.
    Option1[1]->setChecked(true);

    CmdStdSize = new QPushButton(QStringLiteral("640x480"), this);
    QFont sizeFont(QStringLiteral("Arial"));
    sizeFont.setPointSizeF(8.25);
    CmdStdSize->setFont(sizeFont);
    placeInTwips(CmdStdSize, 3480, 2160, 1155, 435);
    CmdHide = new QPushButton(QStringLiteral("Hide"), this);
    placeInTwips(CmdHide, 3480, 2640, 1155, 435);
    CmdSelect = new QPushButton(QStringLiteral("Select"), this);
    placeInTwips(CmdSelect, 3480, 3120, 1155, 435);

    fitToContents(*this);

    connect(CmdStdSize, &QPushButton::clicked, this, &FrmPictList::CmdStdSize_Click);
    connect(CmdHide, &QPushButton::clicked, this, &FrmPictList::CmdHide_Click);
    connect(CmdSelect, &QPushButton::clicked, this, &FrmPictList::CmdSelect_Click);
}

void FrmPictList::Form_Activate() {
    // intervalOption returns only 0, 1 or 2, the indexes of the three options.
    Option1[static_cast<size_t>(pictures_.intervalOption())]->setChecked(true);
    if (state_.SmallScreen != False) {
        CmdStdSize->setText(QStringLiteral("Full Screen"));
    } else {
        CmdStdSize->setText(QStringLiteral("640x480"));
        // On a screen of 640x480 there is no smaller window to switch to.
        CmdStdSize->setEnabled(state_.FullHeight != state_.SmallHeight &&
                               state_.FullWidth != state_.SmallWidth);
    }
    fitToContents(*this); // the caption may have grown
}

void FrmPictList::Option1_Click(int index) {
    pictures_.chooseInterval(index);
}

void FrmPictList::CmdSelect_Click() {
    // Setting the text runs the slideshow's change handler, which loads or schedules the picture.
    pictures_.TxtPictName->setText(FileList->fileName());
    hide();
}

// The stop leaves the flags alone: the next status tick ends the song as usual.
void FrmPictList::CmdStdSize_Click() {
    hide();
    // From the small screen, the button goes back to the full height and width with a False flag.
    if (state_.SmallScreen != False) {
        device_.stop();
        SetDisplaySize_(False, state_.FullHeight, state_.FullWidth);
        state_.SmallScreen = False;
        return;
    }
    // Equal full and small sizes leave everything untouched, the device included.
    if (state_.FullHeight == state_.SmallHeight && state_.FullWidth == state_.SmallWidth)
        return;
    device_.stop();
    SetDisplaySize_(True, state_.SmallHeight, state_.SmallWidth);
    state_.SmallScreen = True;
}

void FrmPictList::changeEvent(QEvent* event) {
    // An activation refreshes the controls; losing it hides the window, so it vanishes when the
    // user clicks elsewhere.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Form_Activate();
        else if (isVisible())
            hide();
    }
    QWidget::changeEvent(event);
}

void FrmPictList::closeEvent(QCloseEvent* event) {
    // Closing is refused and turned into a hide, so the window and its list survive to be shown
    // again.
    event->ignore();
    hide();
}

void FrmPictList::keyPressEvent(QKeyEvent* event) {
    // Escape acts as the size button only while that button is enabled; otherwise the key goes to
    // the base class.
    if (event->key() == Qt::Key_Escape && CmdStdSize->isEnabled()) {
        CmdStdSize_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace player
