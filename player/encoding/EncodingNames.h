#pragma once
// The encodings a song's lyric can be read in. An encoding is named by the name iconv knows
// it by, except "TCVN3" and "VNI", the Vietnamese font encodings iconv lacks under those
// names.
#include <span>
#include <string>
#include <string_view>

namespace encoding {

inline constexpr std::string_view kUtf8 = "UTF-8";
inline constexpr std::string_view kWindows1252 = "WINDOWS-1252";
inline constexpr std::string_view kTcvn3 = "TCVN3";
inline constexpr std::string_view kVni = "VNI";
inline constexpr std::string_view kViscii = "VISCII";

struct NamedEncoding {
    std::string_view name;    // what the decoder takes
    std::string_view display; // what the user reads
};

// The encodings the user steps through, in that order.
std::span<const NamedEncoding> choosableEncodings();

// The name the user reads: "Windows-1251" for "WINDOWS-1251"; an encoding not in the list
// shows its own name.
std::string displayName(std::string_view encoding);

// The encoding after this one in the list, the first after the last; the first for one
// not in the list.
std::string_view nextEncoding(std::string_view encoding);

} // namespace encoding
