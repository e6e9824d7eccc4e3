#pragma once
// The texts of the message boxes of start-up and of the first activation.
#include <QString>

namespace player {

QString noSongsText(const QString& songFolder);
QString badScaleText();
// A second start found a running player that did not take its request.
QString runningPlayerSilentText();

} // namespace player
