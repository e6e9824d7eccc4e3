/*
 * Shows one folder's matching files as QListWidget rows, with names_, usable_ and details_ all
 * indexed by row. refresh lists the folder, increments reading_ and rebuilds every row. Details
 * that arrive later through setDetails are taken only if they carry the current reading and the
 * same count. applyFilter hides rows by name or detail and keeps hidden_ as the count of hidden
 * rows, so an empty filter with nothing hidden skips the loop. Tooltips are built only when the
 * viewport asks for one.
 */
#include "FileListBox.h"

#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

namespace player {

FileListBox::FileListBox(const QString& patterns, QWidget* parent)
    : QListWidget(parent), patterns_(patterns.split(u';', Qt::SkipEmptyParts)) {
    // Every row has the same height: the view need not measure thousands of them.
    setUniformItemSizes(true);
}

void FileListBox::refresh() {
    if (folder_.isEmpty())
        folder_ = QDir::currentPath();
    // The counter is incremented before listing, so details computed for the previous listing no
    // longer match and are dropped by setDetails.
    ++reading_;
    std::vector<FolderEntry> entries = listFolder(folder_, patterns_);
    names_.clear();
    names_.reserve(static_cast<qsizetype>(entries.size()));
    usable_.clear();
    usable_.reserve(entries.size());
    for (FolderEntry& entry : entries) {
        names_.push_back(std::move(entry.name));
        usable_.push_back(entry.nameUsable);
    }
    details_.clear();
    // clear() removes the rows and their hidden flags, which is why hidden_ starts again at zero.
    clear(); // every row shown again
    hidden_ = 0;
    addItems(names_);
    // This hides rows again when a filter is already set. With no filter it returns at once.
    applyFilter();
    emit listRead();
}

void FileListBox::setListIndex(int index) {
    setCurrentRow(index);
}

QString FileListBox::fileName() const {
    const int row = listIndex();
    return row >= 0 && row < names_.size() ? names_[row] : QString();
}

bool FileListBox::fileNameUsable() const {
    const int row = listIndex();
    // No selection, or a row past usable_, counts as usable. Only a known unusable name gives
    // false.
    return row < 0 || static_cast<size_t>(row) >= usable_.size() ||
           usable_[static_cast<size_t>(row)];
}

void FileListBox::setDetails(int reading, QStringList details) {
    if (reading != reading_ || details.size() != names_.size())
        return;
    details_ = std::move(details);
    applyFilter();
}

QString FileListBox::entryToolTip(int row) const {
    const QString name = names_.value(row);
    const QString detail = details_.value(row);
    return detail.isEmpty() ? name : name + u'\n' + detail;
}

void FileListBox::setFilterText(const QString& text) {
    if (text == filter_)
        return;
    filter_ = text;
    applyFilter();
}

int FileListBox::firstShown() const {
    for (int row = 0; row < count(); ++row)
        if (!isRowHidden(row))
            return row;
    return -1;
}

void FileListBox::applyFilter() {
    if (filter_.isEmpty() && hidden_ == 0)
        return; // nothing to look at: a long list costs nothing at start
    for (int row = 0; row < names_.size(); ++row) {
        const bool shown = filter_.isEmpty() ||
                           names_[row].contains(filter_, Qt::CaseInsensitive) ||
                           details_.value(row).contains(filter_, Qt::CaseInsensitive);
        // Only rows whose state changes are touched, which keeps hidden_ equal to the number of
        // hidden rows.
        if (isRowHidden(row) == shown) {
            setRowHidden(row, !shown);
            hidden_ += shown ? -1 : 1;
        }
    }
    // The selection is scrolled into view only when it is still shown.
    if (currentRow() >= 0 && !isRowHidden(currentRow()))
        scrollToItem(currentItem());
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    // Return and Enter are not passed to QListWidget, so the base class does not act on them as
    // well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// Tooltips are made when asked for, not kept in thousands of items.
bool FileListBox::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    // Over empty space, any tooltip still up from another row is hidden.
    if (!index.isValid()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(help->globalPos(), entryToolTip(index.row()), viewport(), visualRect(index));
    return true;
}

} // namespace player
