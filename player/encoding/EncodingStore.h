#pragma once
// The encoding the user chose for a song, kept between runs in a small file of the user's
// own (JSON, mode 0600), keyed by the song's path and size: a song edited or replaced under
// the same name is detected afresh. A file that cannot be read or parsed counts as empty.
#include <QString>
#include <optional>

namespace player {

class EncodingStore {
public:
    explicit EncodingStore(QString file = defaultFile());

    // $XDG_DATA_HOME/melodeck/encodings.json, with ~/.local/share when that is unset.
    static QString defaultFile();

    // The encoding chosen for the song, if any.
    std::optional<QString> chosen(const QString& songPath, qint64 songSize) const;

    // Keeps the choice, replacing the file whole so a crash never leaves it half written.
    // The reason when it could not be written.
    std::optional<QString> choose(const QString& songPath, qint64 songSize,
                                  const QString& encoding);

    const QString& file() const { return file_; }

private:
    QString file_;
};

} // namespace player
