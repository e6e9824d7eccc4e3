// The song list reads the titles of every song of the folder: any bytes must give some
// titles or none, never a crash or a read outside what the file holds.
#include "songtitles/SongTitleReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto titles = player::readSongTitles([&](uint64_t offset, size_t length) {
        if (offset >= size)
            return std::vector<unsigned char>{};
        return std::vector<unsigned char>(
            data + offset, data + offset + std::min<uint64_t>(length, size - offset));
    });
    if (titles.size() > 3)
        __builtin_trap();
    for (const auto& title : titles)
        if (title.size() > 250)
            __builtin_trap();
    return 0;
}
