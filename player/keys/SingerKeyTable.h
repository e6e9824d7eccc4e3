#pragma once
// The one table of the singer's keys. The panel and the lyric screen act on it and the key
// help is drawn from it, so the keys and their description cannot drift apart.
#include <QString>
#include <vector>

namespace player {

enum class SingerAction {
    PlayPause,
    Stop,
    SeekBack,
    SeekForward,
    PreviousSong,
    NextSong,
    KeyUp,
    KeyDown,
    TempoDown,
    TempoUp,
    LyricEarlier,
    LyricLater,
    MelodyGuide,
    NextEncoding,
    LookAhead,
    FullScreen,
    KeyHelp,
};

struct SingerKey {
    SingerAction action;
    std::vector<int> keys; // Qt::Key codes; the keypad's + and - report Key_Plus, Key_Minus
    QString keyNames;      // as the help shows them
    QString meaning;
    // Held down, the key acts again with each repeat. Keys whose action is costly (a key
    // change writes a transposed copy of the song) or that toggle act once per press.
    bool repeats;
};

// In the order the help lists them.
const std::vector<SingerKey>& singerKeys();

// The row that key belongs to; nullptr for a key that is not the singer's.
const SingerKey* findSingerKey(int key);

} // namespace player
