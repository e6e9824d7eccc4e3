/*
 * Holds the single table of singer's keys and the lookup of a Qt key code in it. Each row pairs an
 * action with the Qt keys that trigger it, the key names shown for them, the meaning shown in the
 * key help, and a flag that is true only for the seek, tempo and lyric offset rows. The key help
 * lists the rows in table order. findSingerKey scans the rows in order and returns the first one
 * whose keys contain the code, so a code listed in two rows would go to the earlier one.
 */
#include "SingerKeyTable.h"

#include <Qt>
#include <algorithm>

namespace player {

const std::vector<SingerKey>& singerKeys() {
    using A = SingerAction;
    // A function-local static, built once at the first call; the reference returned, and pointers
    // into it, stay valid for the rest of the program.
    static const std::vector<SingerKey> table{
        {A::PlayPause,
         {Qt::Key_Space},
         QStringLiteral("Space"),
         QStringLiteral("Play / pause"),
         false},
        {A::Stop, {Qt::Key_S}, QStringLiteral("S"), QStringLiteral("Stop"), false},
        {A::SeekBack,
         {Qt::Key_Left},
         QStringLiteral("Left"),
         QStringLiteral("Back 5 seconds"),
         true},
        {A::SeekForward,
         {Qt::Key_Right},
         QStringLiteral("Right"),
         QStringLiteral("Forward 5 seconds"),
         true},
        {A::PreviousSong,
         {Qt::Key_PageUp},
         QStringLiteral("Page Up"),
         QStringLiteral("Previous song"),
         false},
        {A::NextSong,
         {Qt::Key_PageDown},
         QStringLiteral("Page Down"),
         QStringLiteral("Next song"),
         false},
        {A::KeyUp,
         {Qt::Key_Plus, Qt::Key_Equal},
         QStringLiteral("+  ="),
         QStringLiteral("Key a half step up"),
         false},
        {A::KeyDown,
         {Qt::Key_Minus},
         QStringLiteral("-"),
         QStringLiteral("Key a half step down"),
         false},
        {A::TempoDown,
         {Qt::Key_BracketLeft},
         QStringLiteral("["),
         QStringLiteral("Slower by 5 %"),
         true},
        {A::TempoUp,
         {Qt::Key_BracketRight},
         QStringLiteral("]"),
         QStringLiteral("Faster by 5 %"),
         true},
        {A::LyricEarlier,
         {Qt::Key_Comma},
         QStringLiteral(","),
         QStringLiteral("Lyric 50 ms earlier"),
         true},
        {A::LyricLater,
         {Qt::Key_Period},
         QStringLiteral("."),
         QStringLiteral("Lyric 50 ms later"),
         true},
        {A::MelodyGuide,
         {Qt::Key_G},
         QStringLiteral("G"),
         QStringLiteral("Melody guide: muted, alone, as the song has it"),
         false},
        {A::NextEncoding,
         {Qt::Key_E},
         QStringLiteral("E"),
         QStringLiteral("Lyric in the next character set"),
         false},
        {A::LookAhead,
         {Qt::Key_L},
         QStringLiteral("L"),
         QStringLiteral("Next line early: on / off"),
         false},
        {A::FullScreen,
         {Qt::Key_F11},
         QStringLiteral("F11"),
         QStringLiteral("Lyric screen: full screen / window"),
         false},
        {A::KeyHelp,
         {Qt::Key_F1},
         QStringLiteral("F1"),
         QStringLiteral("These keys (F1 or Esc closes)"),
         false},
    };
    return table;
}

// findSingerKey(Qt::Key_Equal) returns the KeyUp row; a code in no row, such as Qt::Key_Escape,
// gives nullptr.
const SingerKey* findSingerKey(int key) {
    const auto& table = singerKeys();
    const auto row = std::find_if(table.begin(), table.end(), [key](const SingerKey& k) {
        return std::find(k.keys.begin(), k.keys.end(), key) != k.keys.end();
    });
    return row == table.end() ? nullptr : &*row;
}

} // namespace player
