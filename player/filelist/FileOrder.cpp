#include "FileOrder.h"

#include <QString>
#include <algorithm>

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

// Letters folded; each run of digits becomes "0", a character for its count of significant
// digits, then those digits, so a shorter number sorts first and a digit still sorts
// against other characters as it did.
QString fileSortKey(QStringView name) {
    const QString folded = name.toString().toCaseFolded();
    QString key;
    key.reserve(folded.size() + 8);
    for (qsizetype i = 0; i < folded.size();) {
        if (!isDigit(folded[i])) {
            key += folded[i++];
            continue;
        }
        while (i < folded.size() && folded[i] == u'0')
            ++i;
        qsizetype end = i;
        while (end < folded.size() && isDigit(folded[end]))
            ++end;
        key += u'0';
        key += QChar(static_cast<char16_t>(0x30 + std::min<qsizetype>(end - i, 0xFFC0)));
        key += QStringView(folded).sliced(i, end - i);
        i = end;
    }
    return key;
}

} // namespace player
