/*
 * Keeps the user's per-song encodings in one JSON object whose keys join size and path. Every
 * lookup and every choice reads the whole file afresh, and a choice rewrites it whole, so nothing
 * is held between calls but the file's path.
 */
#include "EncodingStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace player {
namespace {

// Songs are told apart by size as well as path.
QString keyOf(const QString& songPath, qint64 songSize) {
    // Size comes first, as in "1024 /music/song.kar"; a song of another size under the same path
    // gets another key and so no stored choice.
    return QStringLiteral("%1 %2").arg(songSize).arg(songPath);
}

QJsonObject readStore(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    // A file that is not JSON, or whose top is not an object, gives an empty object, so the next
    // choice writes over whatever was there.
    return QJsonDocument::fromJson(in.readAll()).object();
}

} // namespace

EncodingStore::EncodingStore(QString file) : file_(std::move(file)) {}

QString EncodingStore::defaultFile() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // XDG base directories: a relative path there is to be ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/melodeck/encodings.json");
}

std::optional<QString> EncodingStore::chosen(const QString& songPath, qint64 songSize) const {
    const QJsonValue value = readStore(file_).value(keyOf(songPath, songSize));
    // A value that is not a string, or an empty one, counts as no choice, and the caller then
    // detects the encoding.
    if (!value.isString() || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

std::optional<QString> EncodingStore::choose(const QString& songPath, qint64 songSize,
                                             const QString& encoding) {
    QJsonObject store = readStore(file_);
    store.insert(keyOf(songPath, songSize), encoding);
    const QString folder = QFileInfo(file_).absolutePath();
    // mkpath also succeeds when the folder is already there, so this fails only when it cannot be
    // made.
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make %1").arg(folder);
    QSaveFile out(file_);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.write(QJsonDocument(store).toJson(QJsonDocument::Indented));
    if (!out.commit())
        return out.errorString();
    return std::nullopt;
}

} // namespace player
