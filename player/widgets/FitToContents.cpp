/*
 * Grows each visible, non-window direct child of a form to the size its content asks for, then
 * moves the children after it on by the same amount and enlarges the form. Each child's geometry
 * is read once into a Child record. Both axes are worked out from those records before anything is
 * set. Widgets are moved only in the last loop, so every decision rests on the layout as it was.
 */
#include "FitToContents.h"

#include <QLabel>
#include <algorithm>
#include <vector>

namespace player {
namespace {

// before is the geometry as found and is never changed; after starts equal to it and is what gets
// grown, moved and finally applied.
struct Child {
    QWidget* widget;
    QRect before;
    QRect after;
};

bool wrapsWords(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->wordWrap();
}

// A word-wrapped label keeps its width and asks for the height that width needs; any other widget
// asks for its sizeHint in both directions.
QSize needed(const QWidget* widget, int width) {
    if (wrapsWords(widget))
        return {width, widget->heightForWidth(width)};
    return widget->sizeHint();
}

// Moves each child after another along one axis so that it keeps its distance from the
// other's far edge; children are taken in order along the axis, so moves carry on.
template <typename Start, typename End, typename Place>
void pushOn(std::vector<Child>& children, Start start, End end, Place place) {
    // Sorting by original start means every child that can push this one has already been placed
    // when it is reached.
    std::sort(children.begin(), children.end(),
              [&](const Child& a, const Child& b) { return start(a.before) < start(b.before); });
    for (Child& later : children) {
        int at = start(later.after);
        for (const Child& earlier : children) {
            // Only children whose original far edge is at or before this one's start push it,
            // wherever they sit on the other axis; overlapping children are left alone.
            if (&earlier == &later || end(earlier.before) > start(later.before))
                continue;
            const int gap = start(later.before) - end(earlier.before);
            // For example, A at x 10, width 50 (far edge 60) and B at x 70 leave a gap of 10; if A
            // grows to width 80 (edge 90), B moves to 100.
            at = std::max(at, end(earlier.after) + gap);
        }
        place(later.after, at);
    }
}

} // namespace

void fitToContents(QWidget& form) {
    std::vector<Child> children;
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isHidden() || widget->isWindow())
            continue;
        children.push_back({widget, widget->geometry(), widget->geometry()});
    }
    if (children.empty())
        return;
    QRect content;
    for (const Child& c : children)
        content |= c.before;
    // right() is one short of the far edge, so these margins are one larger than the visible gap;
    // adding them back to grown.right() below gives the matching size.
    const int rightMargin = form.width() - content.right();
    const int bottomMargin = form.height() - content.bottom();

    for (Child& c : children) {
        const QSize need = needed(c.widget, c.before.width());
        c.after.setWidth(std::max(c.before.width(), need.width()));
        c.after.setHeight(std::max(c.before.height(), need.height()));
    }
    // QRect::right() is one short of the far edge; the edges here are the far ones.
    pushOn(
        children, [](const QRect& r) { return r.x(); },
        [](const QRect& r) { return r.x() + r.width(); }, [](QRect& r, int x) { r.moveLeft(x); });
    pushOn(
        children, [](const QRect& r) { return r.y(); },
        [](const QRect& r) { return r.y() + r.height(); }, [](QRect& r, int y) { r.moveTop(y); });

    QRect grown;
    for (const Child& c : children)
        grown |= c.after;
    // The form only ever grows.
    const int width = std::max(form.width(), grown.right() + rightMargin);
    const int height = std::max(form.height(), grown.bottom() + bottomMargin);
    for (Child& c : children) {
        const bool nothingRight =
            std::none_of(children.begin(), children.end(), [&](const Child& o) {
                return o.before.x() >= c.before.x() + c.before.width();
            });
        const bool nothingBelow =
            std::none_of(children.begin(), children.end(), [&](const Child& o) {
                return o.before.y() >= c.before.y() + c.before.height();
            });
        // The stretch test uses the original form size and original geometries.
        if (nothingRight && c.before.width() * 2 >= form.width())
            c.after.setRight(width - rightMargin);
        if (nothingBelow && c.before.height() * 2 >= form.height())
            c.after.setBottom(height - bottomMargin);
        c.widget->setGeometry(c.after);
    }
    // A top-level form is fixed at the new size; an embedded one is only resized.
    if (form.isWindow())
        form.setFixedSize(width, height);
    else
        form.resize(width, height);
}

} // namespace player
