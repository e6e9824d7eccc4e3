#pragma once
// Acts on the singer's keys for the windows it is installed on as an event filter. A
// window's focused child sees a key first: a control that takes keys keeps them, and keys
// never cross into another window (the song list's filter, the dialogs).
//
// Keys act when pressed, the moment the singer expects, and a held key repeats as presses
// do; the keys that act once ignore the repeats rather than letting them through.
#include "ScreenKeys.h"
#include "SingerKeyTable.h"
#include "session/SingerControls.h"

#include <QObject>

class QKeyEvent;

namespace player {

class SingerKeys : public QObject {
    Q_OBJECT
public:
    SingerKeys(SingerControls& controls, ScreenKeys& screen, QObject* parent = nullptr);

    void setControls(SingerControls& controls) { controls_ = &controls; }

    // True when the press was the singer's: acted on, or a repeat of a key that acts once.
    // Keys held with Ctrl, Alt or Meta are left alone. Escape is taken only to close the
    // key help: otherwise it does what the window does with it.
    bool handle(const QKeyEvent& event);

    static constexpr int64_t kSeekStep = 5000; // milliseconds

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void act(SingerAction action);

    SingerControls* controls_;
    ScreenKeys& screen_;
};

} // namespace player
