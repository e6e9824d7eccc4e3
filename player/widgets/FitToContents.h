#pragma once
// Forms placed in twips keep their places at the size their texts were drawn for; with a
// larger desktop font, another style or another resolution a caption may need more room.
// This gives it that room without changing the form's arrangement.
#include <QWidget>

namespace player {

// Each child of the form (those not hidden) that is smaller than its content needs grows to
// it: a word-wrapped label only in height. The children after it, to its right or below,
// move on so as to keep their distance from it, and the form grows with them, keeping its
// margins. A child as wide (tall) as half the form with nothing after it stretches with the
// form, so separators and full-width captions still reach across. Nothing ever shrinks.
void fitToContents(QWidget& form);

} // namespace player
