/*
 * Keeps the one list of encodings the user can pick, and answers both lookups from it: the name
 * shown for an encoding, and the encoding that follows it when the user steps on, wrapping round
 * at the end.
 */
#include "EncodingNames.h"

#include <algorithm>
#include <array>

namespace encoding {
namespace {

// The order here is the order the user steps through. Detection can give names not listed here,
// such as "IBM866", and those show their own name.
constexpr std::array<NamedEncoding, 21> kChoosable{{
    {kUtf8, "UTF-8"},
    {kWindows1252, "Windows-1252"},
    {"WINDOWS-1250", "Windows-1250"},
    {"WINDOWS-1251", "Windows-1251"},
    {"KOI8-R", "KOI8-R"},
    {"WINDOWS-1253", "Windows-1253"},
    {"WINDOWS-1254", "Windows-1254"},
    {"WINDOWS-1257", "Windows-1257"},
    {"ISO-8859-2", "ISO-8859-2"},
    {"ISO-8859-5", "ISO-8859-5"},
    {"ISO-8859-7", "ISO-8859-7"},
    {"ISO-8859-15", "ISO-8859-15"},
    {"WINDOWS-874", "Windows-874 (Thai)"},
    {"SHIFT_JIS", "Shift-JIS"},
    {"GB18030", "GBK/GB18030"},
    {"BIG5", "Big5"},
    {"EUC-KR", "EUC-KR"},
    {kTcvn3, "TCVN3 (ABC)"},
    {kVni, "VNI"},
    {kViscii, "VISCII"},
    {"WINDOWS-1258", "Windows-1258"},
}};

} // namespace

std::span<const NamedEncoding> choosableEncodings() {
    return kChoosable;
}

std::string displayName(std::string_view encoding) {
    const auto found = std::find_if(kChoosable.begin(), kChoosable.end(),
                                    [&](const NamedEncoding& e) { return e.name == encoding; });
    return std::string(found == kChoosable.end() ? encoding : found->display);
}

std::string_view nextEncoding(std::string_view encoding) {
    const auto found = std::find_if(kChoosable.begin(), kChoosable.end(),
                                    [&](const NamedEncoding& e) { return e.name == encoding; });
    // An unknown name and the last one both start over at UTF-8, so stepping from any detected
    // encoding lands in the list.
    if (found == kChoosable.end() || found + 1 == kChoosable.end())
        return kChoosable.front().name;
    return (found + 1)->name;
}

} // namespace encoding
