#pragma once
// The order of file names in the lists: without regard to letter case, and a run of
// digits compared as the number it reads ("Song 2" before "Song 10"). The same on every
// locale, the C locale included, where QCollator would ignore its numeric mode.
#include <QStringView>

namespace player {

// Names that differ only in letter case or in leading zeros still get a fixed order, so a
// folder always lists the same way.
bool fileNameLess(QStringView a, QStringView b);

// A text whose plain order is fileNameLess's, but for the ties above (equal keys): made once
// per name, it lets thousands of names be sorted with plain comparisons.
QString fileSortKey(QStringView name);

} // namespace player
