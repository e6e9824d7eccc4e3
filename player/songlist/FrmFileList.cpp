#include "FrmFileList.h"

#include "songtitles/TitleCache.h"
#include "widgets/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace player {

FrmFileList::FrmFileList(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      titles_(defaultTitleCacheFile()) {
    setWindowTitle(QStringLiteral("Song List *.kar, *.mid"));
    setFixedSize(twipsToPixels(6645, this), twipsToPixels(3195, this));

    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPointSizeF(9.75);
    // The filter takes its room from the top of the list.
    TxtFilter = new QLineEdit(this);
    TxtFilter->setFont(listFont);
    TxtFilter->setPlaceholderText(QStringLiteral("Type to find a song by name or title"));
    TxtFilter->setClearButtonEnabled(true);
    placeInTwips(TxtFilter, 120, 120, 5235, 330);
    FileList = new FileListBox(QStringLiteral("*.kar;*.mid"), this);
    FileList->setFont(listFont);
    placeInTwips(FileList, 120, 510, 5235, 2580);
    setTabOrder(FileList, TxtFilter);

    CmdRefresh = new QPushButton(QStringLiteral("Refresh"), this);
    placeInTwips(CmdRefresh, 5460, 120, 1095, 735);
    CmdHide = new QPushButton(QStringLiteral("Hide"), this);
    placeInTwips(CmdHide, 5460, 900, 1095, 735);
    CmdSelect = new QPushButton(QStringLiteral("Select"), this);
    placeInTwips(CmdSelect, 5460, 1680, 1095, 1395);

    connect(CmdHide, &QPushButton::clicked, this, &FrmFileList::CmdHide_Click);
    connect(CmdSelect, &QPushButton::clicked, this, &FrmFileList::CmdSelect_Click);
    connect(FileList, &FileListBox::returnPressed, this, &FrmFileList::FileList_DblClick);
    connect(FileList, &QAbstractItemView::doubleClicked, this, &FrmFileList::FileList_DblClick);
    connect(TxtFilter, &QLineEdit::textChanged, FileList, &FileListBox::setFilterText);
    connect(TxtFilter, &QLineEdit::returnPressed, this, [this] {
        selectShownEntry();
        FileList_DblClick();
    });
    connect(FileList, &FileListBox::listRead, this, [this] {
        if (isVisible())
            readTitles();
    });
    connect(&titles_, &SongTitleLoader::titlesRead, FileList, &FileListBox::setDetails);
    FileList->installEventFilter(this);
    TxtFilter->installEventFilter(this);
}

void FrmFileList::CmdSelect_Click() {
    hide();
    emit songChosen(false);
}

void FrmFileList::FileList_DblClick() {
    if (FileList->listIndex() < 0 || FileList->isRowHidden(FileList->listIndex()))
        return;
    hide();
    emit songChosen(true);
}

// Opened, the list shows every song with the current one selected in view, and takes the
// keys. Titles are read the first time, not at start: a large folder must not slow it.
void FrmFileList::showEvent(QShowEvent* event) {
    TxtFilter->clear();
    FileList->setFocus();
    if (FileList->listIndex() >= 0)
        FileList->scrollTo(FileList->currentIndex(), QAbstractItemView::PositionAtCenter);
    readTitles();
    QWidget::showEvent(event);
}

void FrmFileList::readTitles() {
    if (titlesAsked_ == FileList->reading())
        return;
    titlesAsked_ = FileList->reading();
    titles_.request(FileList->folder(), FileList->fileNames(), FileList->reading());
}

void FrmFileList::selectShownEntry() {
    const int current = FileList->listIndex();
    if (current >= 0 && !FileList->isRowHidden(current))
        return;
    if (const int shown = FileList->firstShown(); shown >= 0)
        FileList->setListIndex(shown);
}

bool FrmFileList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        // Escape shows every song again; with nothing to clear it hides the window.
        if (TxtFilter->text().isEmpty()) {
            hide();
        } else {
            TxtFilter->clear();
            FileList->setFocus();
            if (FileList->listIndex() >= 0)
                FileList->scrollTo(FileList->currentIndex(), QAbstractItemView::PositionAtCenter);
        }
        return true;
    }
    if (watched == TxtFilter) {
        // The arrows lead from the filter into what it shows.
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
            key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp) {
            selectShownEntry();
            FileList->setFocus();
            return true;
        }
        return false;
    }
    // Text typed on the list goes to the filter, which then keeps the keys.
    const bool command =
        key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (watched == FileList && !command && !key->text().isEmpty() &&
        key->text().front().isPrint()) {
        TxtFilter->setFocus();
        TxtFilter->insert(key->text());
        return true;
    }
    return false;
}

void FrmFileList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}

// The window lives for the whole run: a close only hides it.
void FrmFileList::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

} // namespace player
