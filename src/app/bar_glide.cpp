#include "app/bar_glide.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QEasingCurve>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orr {

namespace {

constexpr int glideMs = 500;
// The start of a glide that has not been given its time on the clock yet.
constexpr int unstamped = -1;

qreal restingWidth(qreal width) {
    return width > 0 ? width : 0; // false for NaN
}

// The ease-in curve at `elapsed` ms of a glide; computed once per step for all the bars that
// started together.
qreal eased(int elapsed) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
        return c;
    }();
    static int lastElapsed = -1;
    static qreal lastValue = 0;
    if (elapsed != lastElapsed) {
        lastElapsed = elapsed;
        lastValue = curve.valueForProgress(static_cast<qreal>(elapsed) / glideMs);
    }
    return lastValue;
}

QColor mix(const QColor& from, const QColor& to, qreal t) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto at = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
    return QColor::fromRgbF(at(a.redF(), b.redF()), at(a.greenF(), b.greenF()),
                            at(a.blueF(), b.blueF()), at(a.alphaF(), b.alphaF()));
}

// The one clock of the gliding bars: runs on the application's animation timer while any bar
// glides, and steps each of them.
class GlideClock : public QAbstractAnimation {
public:
    explicit GlideClock(QObject* parent) : QAbstractAnimation(parent) {}

    int duration() const override { return -1; }

    // The clock's time now, running it if it stands. The clock pauses while no bar glides, so
    // that its time goes on from where it stood: a glide's start and the steps that follow are
    // on one timeline.
    int now() {
        if (state() == Stopped) {
            start();
        } else if (state() == Paused) {
            resume();
        }
        return currentTime();
    }

    void add(BarGlide* glide) { glides_.push_back(glide); }

    void remove(BarGlide* glide) {
        for (BarGlide*& g : glides_) {
            if (g == glide) {
                g = nullptr;
            }
        }
    }

protected:
    void updateCurrentTime(int ms) override {
        // A glide that starts while the others step is added at the end and stepped as well.
        size_t kept = 0;
        rows_.clear();
        for (size_t i = 0; i < glides_.size(); ++i) {
            BarGlide* glide = glides_[i];
            if (glide == nullptr) {
                continue;
            }
            QQuickItem* row = glide->row();
            if (row != nullptr && (rows_.empty() || rows_.back() != row)) {
                rows_.push_back(row);
            }
            if (glide->step(ms)) {
                glides_[kept++] = glide;
            }
        }
        glides_.resize(kept);
        // The rows whose bars moved are laid out now, between frames: left to the next frame's
        // layout, they would change the scene while that frame is laid out, which asks for one
        // frame more. Only the rows themselves: a row of gliding segments is as wide as they are
        // at rest, so nothing around it moves.
        std::sort(rows_.begin(), rows_.end());
        rows_.erase(std::unique(rows_.begin(), rows_.end()), rows_.end());
        for (QQuickItem* row : rows_) {
            row->ensurePolished();
        }
        if (glides_.empty()) {
            pause();
        }
    }

private:
    std::vector<BarGlide*> glides_;
    std::vector<QQuickItem*> rows_;
};

GlideClock& glideClock() {
    static QPointer<GlideClock> clock;
    if (clock.isNull()) {
        clock = new GlideClock(QCoreApplication::instance());
    }
    return *clock;
}

} // namespace

BarGlide::BarGlide(QObject* parent) : QObject(parent) {}

BarGlide::~BarGlide() {
    if (ticking_) {
        glideClock().remove(this);
    }
}

void BarGlide::setBarWidth(qreal width) {
    if (width == barWidth_ || (std::isnan(width) && std::isnan(barWidth_))) {
        return;
    }
    const qreal before = restingWidth(barWidth_);
    barWidth_ = width;
    const qreal after = restingWidth(width);
    if (after != before) {
        if (QQuickItem* item = bar()) {
            item->setImplicitWidth(after);
        }
        if (complete_ && drawn()) {
            widthGlide_ = {true, bar() != nullptr ? bar()->width() : before, after, unstamped};
            startGliding();
        } else {
            widthGlide_.on = false;
            showWidth(after);
        }
    }
    emit barWidthChanged();
}

void BarGlide::setBarColor(const QColor& colour) {
    if (colour == barColor_) {
        return;
    }
    barColor_ = colour;
    if (complete_ && drawn()) {
        colourGlide_ = {true, shownColour_, colour, unstamped};
        startGliding();
    } else {
        colourGlide_.on = false;
        showColour(colour);
    }
    emit barColorChanged();
}

void BarGlide::componentComplete() {
    complete_ = true;
    bar_ = qobject_cast<QQuickItem*>(parent());
    if (QQuickItem* item = bar()) {
        item->setImplicitWidth(restingWidth(barWidth_));
    }
    showWidth(restingWidth(barWidth_));
    showColour(barColor_);
}

void BarGlide::showWidth(qreal width) {
    if (QQuickItem* item = bar()) {
        item->setWidth(width);
    }
}

void BarGlide::showColour(const QColor& colour) {
    shownColour_ = colour;
    if (QQuickItem* item = bar()) {
        item->setProperty("color", colour);
    }
}

QQuickItem* BarGlide::row() {
    if (!rowFound_) {
        rowFound_ = true;
        // The row or column of the bar, or of the box it sits in (a segment of a stat bar).
        QQuickItem* item = bar();
        for (int up = 0; up < 2 && item != nullptr; ++up) {
            item = item->parentItem();
            if (item != nullptr && item->inherits("QQuickBasePositioner")) {
                row_ = item;
                break;
            }
        }
    }
    return row_.data();
}

void BarGlide::startGliding() {
    GlideClock& clock = glideClock();
    const int now = clock.now();
    if (widthGlide_.on && widthGlide_.start == unstamped) {
        widthGlide_.start = now;
    }
    if (colourGlide_.on && colourGlide_.start == unstamped) {
        colourGlide_.start = now;
    }
    if (!ticking_) {
        ticking_ = true;
        clock.add(this);
    }
}

bool BarGlide::drawn() const {
    const QQuickItem* item = bar();
    return item != nullptr && item->isVisible();
}

bool BarGlide::step(int ms) {
    if (!drawn()) {
        // Hidden (its entry is off screen): it rests where it is going at once.
        ms = std::max(widthGlide_.start, colourGlide_.start) + glideMs;
    }
    if (widthGlide_.on) {
        const int elapsed = ms - widthGlide_.start;
        if (elapsed >= glideMs) {
            widthGlide_.on = false;
            showWidth(widthGlide_.to);
        } else if (elapsed > 0) {
            showWidth(widthGlide_.from + (widthGlide_.to - widthGlide_.from) * eased(elapsed));
        }
    }
    if (colourGlide_.on) {
        const int elapsed = ms - colourGlide_.start;
        if (elapsed >= glideMs) {
            colourGlide_.on = false;
            showColour(colourGlide_.to);
        } else if (elapsed > 0) {
            showColour(mix(colourGlide_.from, colourGlide_.to, eased(elapsed)));
        }
    }
    ticking_ = widthGlide_.on || colourGlide_.on;
    return ticking_;
}

} // namespace orr
