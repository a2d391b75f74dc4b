#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace orr {

// What makes a bar of the page glide (the kit's StatBar declares one inside its rectangle): it
// gives the item it is declared in the bar's width and colour. The values a bar is created with
// are drawn at once; a new width or colour then glides from the one drawn now over 500 ms with
// an ease-in curve (cubic Bézier 0.42, 0, 1, 1), and a value set again while it glides changes
// nothing. The item's width glides, so that a row of bars moves along; its implicit width is the
// width it comes to rest at, so that a box that only holds bars lays nothing out while they
// glide. A negative or NaN width is 0. A bar that is not drawn (hidden, or in an entry that is off
// screen) takes a new value at once, and one that stops being drawn mid-glide comes to rest.
//
// Every gliding bar of the process moves on one shared animation clock (the application's
// animation timer, the one QML's animations run on), with no animation object, binding or QML
// property write per bar.
class BarGlide : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY barWidthChanged)
    Q_PROPERTY(QColor barColor READ barColor WRITE setBarColor NOTIFY barColorChanged)
public:
    explicit BarGlide(QObject* parent = nullptr);
    ~BarGlide() override;

    qreal barWidth() const { return barWidth_; }
    void setBarWidth(qreal width);
    QColor barColor() const { return barColor_; }
    void setBarColor(const QColor& colour);

    void classBegin() override {}
    void componentComplete() override;

    // Moves the glides to `ms` on the shared clock; false once both have ended.
    bool step(int ms);
    // The row or column (positioner) that lays out the bar or the box it sits in, or null; the
    // clock lays it out again after each step, so that a row of segments moves along with one
    // that glides in the same frame.
    QQuickItem* row();

signals:
    void barWidthChanged();
    void barColorChanged();

private:
    QQuickItem* bar() const { return bar_ != nullptr ? bar_ : qobject_cast<QQuickItem*>(parent()); }
    // Whether the bar is drawn now; one that is not (hidden, or its entry off screen) takes a new
    // width or colour at once.
    bool drawn() const;
    void showWidth(qreal width);
    void showColour(const QColor& colour);
    void startGliding();

    QQuickItem* bar_ = nullptr; // the item it is declared in, once complete
    QPointer<QQuickItem> row_;
    bool rowFound_ = false;
    qreal barWidth_ = 0;
    QColor barColor_;
    bool complete_ = false;
    // The glides under way: from where, to where, and since when on the shared clock.
    struct WidthGlide {
        bool on = false;
        qreal from = 0;
        qreal to = 0;
        int start = 0;
    } widthGlide_;
    struct ColourGlide {
        bool on = false;
        QColor from;
        QColor to;
        int start = 0;
    } colourGlide_;
    QColor shownColour_;
    bool ticking_ = false;
};

} // namespace orr
