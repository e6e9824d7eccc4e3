#include "LyricChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lyricsource {
namespace {

// A lyric given as one endless line (no line marks at all) is broken before the first
// word that starts once a line holds this many bytes, so that it fits the lyric screen.
constexpr size_t kWrapAt = 40;

bool isHeader(const MetaText& text) {
    return !text.bytes.empty() && text.bytes.front() == '@';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool isMark(char c) {
    return c == '/' || c == '\\';
}

// Control codes other than tab and line ends do not occur in a lyric; text events full of
// them are data (copy protection, sequencer notes) and not words to sing.
bool looksGarbled(const std::string& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b > 0 && b < 32 && b != '\t' && b != '\r' && b != '\n';
    });
}

bool namedForLyric(const std::string& name) {
    std::string word;
    for (char c : name) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!word.empty())
            break;
    }
    return word == "words" || word == "lyric" || word == "lyrics" || word == "text";
}

struct Candidate {
    const Track* track = nullptr;
    unsigned char type = kLyricEvent;
    size_t syllables = 0;
    bool preferred = false;
};

// A track's syllables are taken from one kind of event: a song that writes its words as
// both text and lyric events would otherwise sing every syllable twice. The kind with
// "/" and "\" marks is the one written for karaoke; else the one with more syllables.
Candidate candidateOf(const Track& track) {
    std::array<size_t, 2> count{}, garbled{}, marked{};
    bool headers = false;
    for (const MetaText& text : track.texts) {
        if (isHeader(text)) {
            headers = true;
            continue;
        }
        const size_t kind = text.type == kTextEvent ? 0 : 1;
        ++count[kind];
        garbled[kind] += looksGarbled(text.bytes);
        marked[kind] += !text.bytes.empty() && isMark(text.bytes.front());
    }
    for (size_t kind = 0; kind < 2; ++kind)
        if (garbled[kind] * 4 > count[kind])
            count[kind] = 0;
    size_t kind = 1;
    if (count[0] > 0 && (count[1] == 0 || (marked[0] > 0 && marked[1] == 0) ||
                         (marked[0] == marked[1] && count[0] > count[1])))
        kind = 0;
    return {&track, kind == 0 ? kTextEvent : kLyricEvent, count[kind],
            headers || namedForLyric(track.name)};
}

enum class Break { None, Line, Page };

class Converter {
public:
    explicit Converter(bool wrap) : wrap_(wrap) {}

    void add(const MetaText& text) {
        const std::string& b = text.bytes;
        for (size_t i = 0; i < b.size();) {
            if (isLineEnd(b[i])) {
                // CR LF ends one line, also when the LF opens the next event; two line ends
                // in a row leave a blank line, which lyric events use between verses.
                for (; i < b.size() && isLineEnd(b[i]); ++i) {
                    if (!(b[i] == '\n' && afterCr_))
                        ++lineEnds_;
                    afterCr_ = b[i] == '\r';
                }
                raise(lineEnds_ >= 2 ? Break::Page : Break::Line);
                continue;
            }
            afterCr_ = false;
            if (isMark(b[i])) {
                raise(b[i] == '\\' ? Break::Page : Break::Line);
                ++i;
                continue;
            }
            const size_t end =
                std::find_if(b.begin() + static_cast<ptrdiff_t>(i), b.end(), isLineEnd) - b.begin();
            emit(text.tick, b.substr(i, end - i));
            i = end;
        }
    }

    std::vector<Syllable> take() { return std::move(out_); }

private:
    void raise(Break found) { pending_ = std::max(pending_, found); }

    void emit(int64_t tick, std::string piece) {
        const bool wordStarts = piece.front() == ' ' || endsWithSpace_;
        if (pending_ == Break::None && wrap_ && lineBytes_ >= kWrapAt && wordStarts)
            pending_ = Break::Line;
        if (pending_ != Break::None) {
            piece.erase(0, piece.find_first_not_of(' '));
            if (piece.empty())
                return; // spaces before a line break carry nothing
            piece.insert(piece.begin(), pending_ == Break::Page ? '\\' : '/');
            pending_ = Break::None;
            lineBytes_ = 0;
            lineEnds_ = 0;
        }
        lineBytes_ += piece.size();
        endsWithSpace_ = piece.back() == ' ';
        out_.push_back({tick, std::move(piece)});
    }

    bool wrap_;
    Break pending_ = Break::Page; // the lyric opens a page
    size_t lineBytes_ = 0;
    size_t lineEnds_ = 0; // since the last syllable
    bool afterCr_ = false;
    bool endsWithSpace_ = false;
    std::vector<Syllable> out_;
};

} // namespace

std::optional<SongLyric> chooseLyric(const MidiSong& song) {
    std::vector<Candidate> candidates;
    for (const Track& track : song.tracks)
        if (Candidate c = candidateOf(track); c.syllables > 0)
            candidates.push_back(c);
    if (candidates.empty())
        return std::nullopt;
    auto chosen = std::find_if(candidates.begin(), candidates.end(),
                               [](const Candidate& c) { return c.preferred; });
    if (chosen == candidates.end())
        chosen = std::max_element(
            candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.syllables < b.syllables; });

    SongLyric lyric;
    std::vector<const MetaText*> texts;
    bool marked = false;
    for (const MetaText& text : chosen->track->texts) {
        if (isHeader(text)) {
            std::string header;
            std::copy_if(text.bytes.begin(), text.bytes.end(), std::back_inserter(header),
                         [](char c) { return !isLineEnd(c); });
            if (std::find(lyric.headers.begin(), lyric.headers.end(), header) ==
                lyric.headers.end())
                lyric.headers.push_back(std::move(header));
        } else if (text.type == chosen->type) {
            texts.push_back(&text);
            marked = marked || (!text.bytes.empty() && isMark(text.bytes.front())) ||
                     std::any_of(text.bytes.begin(), text.bytes.end(), isLineEnd);
        }
    }
    Converter converter(!marked);
    for (const MetaText* text : texts)
        converter.add(*text);
    lyric.syllables = converter.take();
    if (lyric.syllables.empty())
        return std::nullopt;
    return lyric;
}

} // namespace lyricsource
