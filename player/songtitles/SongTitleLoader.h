#pragma once
// Reads the titles of a folder's songs on a thread of its own, through the title cache,
// and hands them back on the user-interface thread: the list window never waits for them.
#include <QObject>
#include <QStringList>
#include <thread>

namespace player {

class SongTitleLoader : public QObject {
    Q_OBJECT
public:
    // cacheFile: where titles are kept between runs (see TitleCache); empty keeps none.
    explicit SongTitleLoader(QString cacheFile, QObject* parent = nullptr);
    ~SongTitleLoader() override;

    // Starts reading the titles of the named songs of the folder; a reading still under
    // way is given up. reading is handed back with the answer.
    void request(const QString& folder, const QStringList& names, int reading);

signals:
    // One text per name, in the order asked: the song's titles, one a line; "" for a song
    // without titles or that cannot be read.
    void titlesRead(int reading, QStringList titles);

private:
    QString cacheFile_;
    std::jthread worker_;
};

} // namespace player
