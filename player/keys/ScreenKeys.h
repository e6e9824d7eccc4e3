#pragma once
// What the singer's keys ask of the windows rather than of the song: the lyric screen's
// size and the key help shown on it.
namespace player {

class ScreenKeys {
public:
    virtual ~ScreenKeys() = default;

    // The lyric screen full screen, or back to the window it was.
    virtual void toggleFullScreen() = 0;
    // The key help on the lyric screen, shown or closed.
    virtual void toggleKeyHelp() = 0;
    virtual bool keyHelpShown() const = 0;
};

} // namespace player
