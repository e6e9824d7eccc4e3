#pragma once
// The song list window: the songs of the song folder. "Select" loads the chosen song; a
// double click or Return plays it. Typing finds a song by its file name or its titles. The
// window hides instead of closing and whenever the user turns to another window.
#include "filelist/FileListBox.h"
#include "songtitles/SongTitleLoader.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace player {

class FrmFileList : public QWidget {
    Q_OBJECT
public:
    explicit FrmFileList(QWidget* parent = nullptr);

    QLineEdit* TxtFilter = nullptr; // what the user types to find a song
    FileListBox* FileList = nullptr;
    QPushButton* CmdRefresh = nullptr; // the folder refresh; the panel acts on its click
    QPushButton* CmdHide = nullptr;
    QPushButton* CmdSelect = nullptr;

    void CmdSelect_Click();
    void CmdHide_Click() { hide(); }
    // A double click or Return on an entry.
    void FileList_DblClick();

signals:
    // The selected entry was chosen: to load (Select), or to play at once.
    void songChosen(bool playAtOnce);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The filter hides the selected entry: the first shown one takes its place, if any.
    void selectShownEntry();
    void readTitles();

    SongTitleLoader titles_;
    int titlesAsked_ = 0; // the list's reading whose titles were asked for
};

} // namespace player
