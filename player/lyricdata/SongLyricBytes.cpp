#include "SongLyricBytes.h"

#include "LyricCharset.h"

#include <fstream>

namespace player {
namespace {

// records: of each line only the text after its first "|" past the first character; the
// time heads are digits and tell nothing.
void appendLines(const char* file, bool records, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        ConvertStr(line, 0);
        if (records) {
            const auto bar = line.find('|', 1);
            if (bar == std::string::npos)
                continue;
            line.erase(0, bar + 1);
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        (bytes += line) += '\n';
    }
}

} // namespace

std::string readSongLyricBytes() {
    std::string bytes;
    appendLines("Input.tit", false, bytes);
    appendLines("Input.str", false, bytes);
    appendLines("Input.dat", true, bytes);
    return bytes;
}

} // namespace player
