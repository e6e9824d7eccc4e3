#pragma once
// The title lines of a song as the extractor finds them: the "@T" texts of the third
// track that come before its lyric. Only the chunk headers and the start of that track are
// read, so a folder of thousands of songs is looked through quickly. No Qt: the fuzz build
// runs it alone.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace player {

// Up to length bytes of the file from offset; fewer (or none) past its end or on failure.
using ReadAt = std::function<std::vector<unsigned char>(uint64_t offset, size_t length)>;

// The raw bytes of each title (the text after "@T"), at most three. A file that is not a
// Standard MIDI File, or is cut short, gives the titles found before the fault.
std::vector<std::string> readSongTitles(const ReadAt& readAt);

} // namespace player
