#pragma once
// The copy of a song handed to the extractor when the extractor cannot read its lyric as
// the song is laid out: format 1, the same division, two empty tracks, then a third track
// holding the lyric as text events at the ticks of the song (and an empty fourth track
// when the song's first chunk is no track), then every chunk of the song as it was. The copy plays
// the same music (and so does the transposer's copy of it); only the extractor's view changes.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace lyricsource {

// The copy, or no value when the song goes to the extractor as it is: the extractor reads
// its lyric already, no track holds a lyric, or not one syllable fits under maxBytes.
// Syllables the extractor could not time (after tick 999999) or that would take the copy
// past maxBytes are left out, from the end.
std::optional<std::vector<unsigned char>> rewriteForExtractor(std::span<const unsigned char> song,
                                                              size_t maxBytes);

} // namespace lyricsource
