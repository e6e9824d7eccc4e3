/*
 * Maps key presses to the singer's actions. eventFilter passes each KeyPress to handle, which
 * looks the key up in the shared table. act then sends the action to the SingerControls, or to
 * ScreenKeys for full screen and the key help. controls_ is a pointer so that setControls can swap
 * the target later, while screen_ stays bound to the screen given at construction. When handle
 * returns true, the filter accepts the event and stops it; when it returns false, the watched
 * object gets the key as usual.
 */
#include "SingerKeys.h"

#include <QKeyEvent>

namespace player {

SingerKeys::SingerKeys(SingerControls& controls, ScreenKeys& screen, QObject* parent)
    : QObject(parent), controls_(&controls), screen_(screen) {}

bool SingerKeys::handle(const QKeyEvent& event) {
    // Shift and the keypad flag are not tested here, so Shift+S and keypad + still reach the table
    // lookup.
    if (event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (event.key() == Qt::Key_Escape) {
        if (!screen_.keyHelpShown())
            return false;
        // Repeats of Escape are taken but toggle nothing, so holding Escape closes the help once
        // and does not reopen it.
        if (!event.isAutoRepeat())
            screen_.toggleKeyHelp();
        return true;
    }
    const SingerKey* key = findSingerKey(event.key());
    if (key == nullptr)
        return false;
    // Holding Space gives one playPause; its repeats skip act but still return true below.
    if (!event.isAutoRepeat() || key->repeats)
        act(key->action);
    return true;
}

bool SingerKeys::eventFilter(QObject* watched, QEvent* event) {
    // The cast is only reached after the type check.
    if (event->type() == QEvent::KeyPress && handle(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SingerKeys::act(SingerAction action) {
    SingerControls& c = *controls_;
    switch (action) {
    case SingerAction::PlayPause:
        // Each case returns the void call directly. Seek steps by kSeekStep, so Left gives
        // seekBy(-5000).
        return c.playPause();
    case SingerAction::Stop:
        return c.stop();
    case SingerAction::SeekBack:
        return c.seekBy(-kSeekStep);
    case SingerAction::SeekForward:
        return c.seekBy(kSeekStep);
    case SingerAction::PreviousSong:
        return c.previousSong();
    case SingerAction::NextSong:
        return c.nextSong();
    case SingerAction::KeyUp:
        return c.stepKey(1);
    case SingerAction::KeyDown:
        return c.stepKey(-1);
    case SingerAction::TempoDown:
        return c.stepTempo(-1);
    case SingerAction::TempoUp:
        return c.stepTempo(1);
    case SingerAction::LyricEarlier:
        return c.stepLyricOffset(-1);
    case SingerAction::LyricLater:
        return c.stepLyricOffset(1);
    case SingerAction::MelodyGuide:
        return c.cycleMelodyGuide();
    case SingerAction::NextEncoding:
        return c.nextEncoding();
    case SingerAction::LookAhead:
        return c.toggleLookAhead();
    case SingerAction::FullScreen:
        return screen_.toggleFullScreen();
    case SingerAction::KeyHelp:
        return screen_.toggleKeyHelp();
    }
}

} // namespace player
