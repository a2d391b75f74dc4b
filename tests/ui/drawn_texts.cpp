#include "drawn_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QTextLayout>

namespace orr::uitest {

namespace {

// Half a pixel either way: positions laid out in fractions are drawn rounded.
constexpr double slack = 0.5;

// The item as the message names it: its objectName and those of its named ancestors, nearest
// first, or its type when none is named.
QString whereIs(const QQuickItem* item) {
    QStringList names;
    for (const QQuickItem* at = item; at != nullptr && names.size() < 3; at = at->parentItem()) {
        if (!at->objectName().isEmpty()) {
            names.append(at->objectName());
        }
    }
    return names.isEmpty() ? QString(item->metaObject()->className()) : names.join(" in ");
}

QString describe(const QRectF& r) {
    return QString("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether the scrolling area scrolls along one direction (Flickable's flickableDirection:
// AutoFlickDirection 0, HorizontalFlick 1, VerticalFlick 2, both 3; AutoFlickIfNeeded 0xc).
bool scrollsAlong(const QQuickItem* area, bool horizontal) {
    if (!area->property("interactive").toBool()) {
        return false;
    }
    const int direction = area->property("flickableDirection").toInt() & 3;
    return direction == 0 || direction == 3 || direction == (horizontal ? 1 : 2);
}

// Why the scrolling area cannot show `drawn` (window coordinates), the part of its content
// where a text is drawn, or an empty string: its content reaches the text, and the area scrolls
// where its content is larger than it.
QString unreachable(const QQuickItem* area, const QRectF& drawn) {
    const auto* content = area->property("contentItem").value<QQuickItem*>();
    const QRectF at = content->mapRectFromScene(drawn);
    const double originX = area->property("originX").toDouble();
    const double originY = area->property("originY").toDouble();
    const double contentWidth = area->property("contentWidth").toDouble();
    const double contentHeight = area->property("contentHeight").toDouble();
    const QRectF reach(originX, originY, std::max(contentWidth, area->width()),
                       std::max(contentHeight, area->height()));
    if (!reach.adjusted(-slack, -slack, slack, slack).contains(at)) {
        return QString("drawn at %1 of the content of %2, which reaches only %3")
            .arg(describe(at), whereIs(area), describe(reach));
    }
    for (const bool horizontal : {true, false}) {
        const double more =
            horizontal ? contentWidth - area->width() : contentHeight - area->height();
        if (more > slack && !scrollsAlong(area, horizontal)) {
            return QString("in %1, whose content is %2 px %3 than it and which does not scroll")
                .arg(whereIs(area))
                .arg(more)
                .arg(horizontal ? "wider" : "taller");
        }
    }
    return {};
}

// Whether the item, and every item it is drawn inside, is shown: visible and not transparent.
bool shown(const QQuickItem* item) {
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0) {
            return false;
        }
    }
    return true;
}

void collect(QQuickItem* item, const std::function<bool(const QQuickItem*)>& skip,
             QStringList& found) {
    if (!item->isVisible() || item->opacity() <= 0 || (skip && skip(item))) {
        return;
    }
    if (isText(item)) {
        const QString cut = cutOf(item);
        if (!cut.isEmpty()) {
            found.append(cut);
        }
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, skip, found);
    }
}

} // namespace

QRectF drawnTextRect(const QQuickItem* text) {
    // The values of Text's alignments (QtQuick's Text, which the inputs share).
    constexpr int alignLeft = 1;
    constexpr int alignRight = 2;
    constexpr int alignTop = 0x20;
    constexpr int alignBottom = 0x40;
    const double left = text->property("leftPadding").toDouble();
    const double top = text->property("topPadding").toDouble();
    const double width = text->property("contentWidth").toDouble();
    const double height = text->property("contentHeight").toDouble();
    const double roomX = text->width() - left - text->property("rightPadding").toDouble() - width;
    const double roomY = text->height() - top - text->property("bottomPadding").toDouble() - height;
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const double x = left + (horizontal == alignLeft    ? 0
                             : horizontal == alignRight ? roomX
                                                        : roomX / 2);
    const double y = top + (vertical == alignTop ? 0 : vertical == alignBottom ? roomY : roomY / 2);
    // The first line's baseline lies its ascent below the top of the lines and the last line's
    // its descent above their bottom (the ascent and descent of the fonts its glyphs are drawn
    // in, fallbacks included); the glyphs' ink lies around them.
    QString content = text->property("text").toString();
    content.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFont font = text->property("font").value<QFont>();
    QTextLayout layout(content, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(content.size()));
    layout.endLayout();
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(content);
    const double inkTop = std::max(0.0, line.ascent() + ink.top());
    const double inkBottom = std::min(height, height - line.descent() + ink.bottom());
    return text->mapRectToScene(QRectF(x, y + inkTop, width, std::max(0.0, inkBottom - inkTop)));
}

bool isText(const QQuickItem* item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

QString cutOf(const QQuickItem* text) {
    const QString content = text->property("text").toString();
    if (content.isEmpty() || !shown(text)) {
        return {};
    }
    const QString name = QString("\"%1\" (%2)").arg(content, whereIs(text));
    if (text->property("truncated").toBool()) {
        return name + " is elided";
    }
    // A field scrolls its text within itself to the cursor: what is wider is never seen whole.
    const double room = text->width() - text->property("leftPadding").toDouble() -
                        text->property("rightPadding").toDouble();
    if (text->inherits("QQuickTextInput") &&
        text->property("contentWidth").toDouble() > room + slack) {
        return QString("%1 is %2 wide in a field of %3")
            .arg(name)
            .arg(text->property("contentWidth").toDouble())
            .arg(room);
    }
    QRectF drawn = drawnTextRect(text);
    const QQuickItem* below = text;
    for (const QQuickItem* at = text->parentItem(); at != nullptr;
         below = at, at = at->parentItem()) {
        const bool area = at->inherits("QQuickFlickable") &&
                          below == at->property("contentItem").value<QQuickItem*>();
        if (area) {
            const QString why = unreachable(at, drawn);
            if (!why.isEmpty()) {
                return name + " is " + why;
            }
            // What the area shows is what the clips around it must let through.
            drawn = at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
            continue;
        }
        if (!at->clip()) {
            continue;
        }
        const QRectF box = at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
        if (!box.adjusted(-slack, -slack, slack, slack).contains(drawn)) {
            return QString("%1 is drawn at %2, beyond the clip of %3 at %4")
                .arg(name, describe(drawn), whereIs(at), describe(box));
        }
    }
    const QQuickWindow* window = text->window();
    const QRectF shownRect(0, 0, window->width(), window->height());
    if (!shownRect.adjusted(-slack, -slack, slack, slack).contains(drawn)) {
        return QString("%1 is drawn at %2, beyond the window %3")
            .arg(name, describe(drawn), describe(shownRect));
    }
    return {};
}

QStringList cutTexts(QQuickItem* item, const std::function<bool(const QQuickItem*)>& skip) {
    QStringList found;
    collect(item, skip, found);
    return found;
}

} // namespace orr::uitest
