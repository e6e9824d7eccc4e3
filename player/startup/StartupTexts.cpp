/*
 * Builds the message texts the start shows: no songs in the folder, a bad screen scale, and a
 * running player that does not answer. Only the no-songs text ends with the shared goodbye line.
 */
#include "StartupTexts.h"

namespace player {
namespace {
const QString kGoodbye = QStringLiteral("Zu-Dezivez will stop now. See you again.");
}

QString noSongsText(const QString& songFolder) {
    // The folder is given on its own line between the two sentences, so a long path does not run
    // into the advice.
    return QStringLiteral("You have no .kar/.mid file installed in my default folder:\n") +
           songFolder +
           QStringLiteral("\nPlease copy *.kar/*.mid songs into this folder, then start again. ") +
           kGoodbye;
}

QString badScaleText() {
    return QStringLiteral("Your screen is in a bad scale mode for User's Graphical Interface. "
                          "The program will continue normally.\n"
                          "To have the best graphical interface please do:\n"
                          " 1. Select: Display Properties -> Settings -> Advanced -> Font Size,\n"
                          " 2. Set: Font Size to Normal Size (96 dpi)");
}

QString runningPlayerSilentText() {
    return QStringLiteral("melodeck is already running but does not answer.\n"
                          "End it (or wait until it ends), then start again.");
}

} // namespace player
