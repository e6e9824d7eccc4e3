#include "FileOrder.h"

namespace player {
namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Compares the digit runs that start at i and j as numbers and moves past them; ties
// (same value) are left to the caller through leadingZeros.
int compareNumbers(QStringView a, qsizetype& i, QStringView b, qsizetype& j, int& leadingZeros) {
    const auto skipZeros = [](QStringView s, qsizetype& k) {
        const qsizetype start = k;
        while (k < s.size() && s[k] == u'0')
            ++k;
        return k - start;
    };
    const qsizetype zerosA = skipZeros(a, i);
    const qsizetype zerosB = skipZeros(b, j);
    qsizetype endA = i;
    while (endA < a.size() && isDigit(a[endA]))
        ++endA;
    qsizetype endB = j;
    while (endB < b.size() && isDigit(b[endB]))
        ++endB;
    int result = 0;
    if (endA - i != endB - j)
        result = endA - i < endB - j ? -1 : 1;
    else
        result = a.sliced(i, endA - i).compare(b.sliced(j, endB - j));
    if (leadingZeros == 0 && zerosA != zerosB)
        leadingZeros = zerosA < zerosB ? -1 : 1;
    i = endA;
    j = endB;
    return result;
}

} // namespace

bool fileNameLess(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    int leadingZeros = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            if (const int order = compareNumbers(a, i, b, j, leadingZeros))
                return order < 0;
            continue;
        }
        const char16_t x = a[i].toCaseFolded().unicode();
        const char16_t y = b[j].toCaseFolded().unicode();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return j < b.size(); // the shorter name, a prefix of the other, first
    if (leadingZeros != 0)
        return leadingZeros < 0;
    return a.compare(b) < 0;
}

} // namespace player
