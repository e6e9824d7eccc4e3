/*
 * Turns a face's mouse down, move and up, given in the face's own twips, into changes of its look
 * and into the action it starts. Each event on a transport face or a song step first passes a
 * guard that reads the shared PlayerState, and a stopped event changes nothing. A press inside the
 * hit rectangle sets the button's Pressed flag, and only a later release inside that rectangle
 * acts. Hover runs through the single MouseCapture, which holds at most one face's handle at a
 * time.
 */
#include "FaceMouse.h"

#include "PanelPaint.h"

namespace player {

FaceMouse::FaceMouse(const PlayerState& state, SkinButtons& buttons, MouseCapture& capture,
                     FacePainter& painter, FaceActions& actions, TransportFaces& transport)
    : state_(state), buttons_(buttons), capture_(capture), painter_(painter), actions_(actions),
      transport_(transport) {}

// True means the press is ignored. Prev and Next need at least two songs. Play refuses while
// playing and Pause refuses while stopped. Stop while stopped also lets go of the capture,
// whichever face holds it.
bool FaceMouse::downGuardStops(int face) {
    switch (face) {
    case PicPrev:
    case PicNext:
        return state_.SongCount < 2;
    case PicPlay:
        return !state_.DeviceReady || state_.IsPlaying;
    case PicPaus:
        return !state_.DeviceReady || state_.IsStopped;
    case PicStop:
        if (!state_.DeviceReady)
            return true;
        if (state_.IsStopped) {
            capture_.release();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Follows the down guard, but an idle Play, Pause or Stop gives up the capture on a move. The
// hover taken by an earlier move then does not remain after the state changes.
bool FaceMouse::moveGuardStops(int face) {
    switch (face) {
    case PicPrev:
    case PicNext:
        return state_.SongCount < 2;
    case PicPlay:
    case PicPaus:
    case PicStop: {
        if (!state_.DeviceReady)
            return true;
        // The face that has nothing to do lets go of the pointer, so no hover look stays.
        const Flag16 idle = face == PicPlay ? state_.IsPlaying : state_.IsStopped;
        if (idle) {
            capture_.release();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

// Pressed is set only once both the guard and the rectangle pass. MouseUp acts only on that flag,
// so a press that begins outside the rectangle can never act.
void FaceMouse::MouseDown(int face, int16_t, float X, float Y) {
    if (downGuardStops(face))
        return;
    if (!InRect(button(face).HitRect, X, Y))
        return;
    painter_.paintFace(face, FaceImage::Pressed);
    button(face).Pressed = True;
}

void FaceMouse::MouseMove(int face, int16_t Button, float X, float Y) {
    if (moveGuardStops(face))
        return;
    const bool inside = InRect(button(face).HitRect, X, Y);
    // Only a set of exactly 1 (left) or exactly 2 (right) repaints. Both buttons held (3) or the
    // middle button (4) leave the look unchanged. The Pressed flag is not read here, so a press
    // begun outside and dragged in still shows the pressed look.
    if (Button != 0) {
        if (Button == kLeft || Button == kRight)
            painter_.paintFace(face, inside ? FaceImage::Pressed : restingImage(face, state_));
        return;
    }
    if (!inside) {
        capture_.release();
        painter_.paintFace(face, restingImage(face, state_));
        return;
    }
    // A face that already holds the capture returns here. A run of moves inside the rectangle
    // therefore paints the hover look only once.
    if (capture_.holder() == button(face).Handle)
        return;
    // Taking the capture replaces any other holder, so hovering one face takes the capture from
    // the face before it.
    capture_.capture(button(face).Handle);
    painter_.paintFace(face, FaceImage::Hover);
}

// No guard here. A press that was accepted still acts even if the device state changed before the
// release. Pressed is per face, so a release over another face leaves this press set.
void FaceMouse::MouseUp(int face, int16_t, float X, float Y) {
    if (!button(face).Pressed)
        return;
    painter_.paintFace(face, restingImage(face, state_));
    button(face).Pressed = False;
    // The look and the flag are reset before the rectangle test, so a release outside cancels the
    // press and leaves the resting look.
    if (InRect(button(face).HitRect, X, Y))
        act(face);
}

void FaceMouse::act(int face) {
    // Font faces are told apart by index before the switch, and ImgFont_Click receives the face's
    // own 0-9 index.
    if (isFontFace(face)) {
        actions_.ImgFont_Click(static_cast<int16_t>(fontIndex(face)));
        return;
    }
    switch (face) {
    case PicPower:
        actions_.CmdOff_Click();
        break;
    case PicAuto:
        transport_.CmdAuto_Click();
        break;
    case PicList:
        actions_.CmdList_Click();
        break;
    case PicAbou:
        actions_.CmdAbout_Click();
        break;
    case PicOpen:
        actions_.CmdBrowse_Click();
        break;
    case PicTrUp:
    case PicTrDn:
        actions_.CmdTrans_Click();
        break;
    case PicPrev:
        transport_.PrevSong();
        break;
    case PicNext:
        transport_.NextSong();
        break;
    case PicPlay:
        transport_.PlaySong();
        // Each transport action is followed by the device-state notice with argument 0.
        transport_.UpdateDeviceState(0);
        break;
    case PicPaus:
        transport_.PauseResume();
        // The capture is let go before the notice is requested, so Pause no longer holds it when
        // the state is read.
        capture_.release();
        transport_.UpdateDeviceState(0);
        break;
    case PicStop:
        transport_.StopSong();
        capture_.release();
        transport_.UpdateDeviceState(0);
        break;
    default:
        break;
    }
}

} // namespace player
