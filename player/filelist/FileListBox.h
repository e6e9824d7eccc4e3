#pragma once
// A list of the files of one folder that match a set of patterns, such as "*.kar;*.mid".
// Patterns match without regard to letter case; the order is fileNameLess (case ignored,
// numbers as people read them); entries are bare file names. Each entry may carry a
// detail (a song's titles) that its tooltip adds to the full name and the filter finds.
#include "FolderListing.h"

#include <QListWidget>
#include <vector>

namespace player {

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    FileListBox(const QString& patterns, QWidget* parent = nullptr);

    // Lists the folder again; nothing is selected afterwards. The folder is the current
    // folder when the list is first read, unless set before.
    void refresh();
    void setFolder(const QString& folder) { folder_ = folder; }
    const QString& folder() const { return folder_; }

    int listCount() const { return count(); }
    // -1 when nothing is selected.
    int listIndex() const { return currentRow(); }
    // Selects the entry, hidden by the filter or not.
    void setListIndex(int index);
    // The selected entry's file name, or "" when nothing is selected.
    QString fileName() const;
    // False when the selected entry's name is not valid UTF-8 (see FolderEntry).
    bool fileNameUsable() const;

    const QStringList& fileNames() const { return names_; }
    // Counts the folder's readings, so an answer about an older reading can be told apart.
    int reading() const { return reading_; }
    // One detail per entry of the given reading; an answer about another reading, or of
    // another length, is dropped. The filter is applied again.
    void setDetails(int reading, QStringList details);
    // The full name, and the detail on the lines below when there is one.
    QString entryToolTip(int row) const;

    // Hides the entries whose name and detail do not hold the text (case ignored); an
    // empty text shows all. The selection stays where it is.
    void setFilterText(const QString& text);
    // The first entry the filter shows, or -1.
    int firstShown() const;

signals:
    // Return or Enter pressed on the list: the list windows act on it as they choose.
    void returnPressed();
    // The folder was listed again.
    void listRead();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void applyFilter();

    QStringList patterns_;
    QString folder_;
    QStringList names_;
    std::vector<bool> usable_;
    QStringList details_;
    QString filter_;
    int hidden_ = 0;
    int reading_ = 0;
};

} // namespace player
