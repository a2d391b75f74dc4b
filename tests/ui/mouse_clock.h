#pragma once

// Mouse presses and releases, and a finger's touches, sent by the clock QTest keeps for mouse
// events, so that a test says how far apart two clicks or taps are and Qt tells a double click or
// a double tap from them as it would from the window system, however long the test takes between
// them.

#include <QCoreApplication>
#include <QEventPoint>
#include <QPoint>
#include <QPointingDevice>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace orr::uitest {

// A press or release of `button` (the left, right or middle one) at `at` in `window`, `afterMs`
// after the window's last mouse event by the clock QTest keeps for them (what Qt tells a double
// click by).
inline void mouseButton(QWindow* window, Qt::MouseButton button, QEvent::Type type, QPoint at,
                        int afterMs) {
    QTest::lastMouseTimestamp += afterMs;
    QTestPrivate::qtestMouseButtons.setFlag(button, type == QEvent::MouseButtonPress);
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), QTestPrivate::qtestMouseButtons,
                        button, type, {}, QTest::lastMouseTimestamp);
}

// The same of the left button.
inline void leftButton(QWindow* window, QEvent::Type type, QPoint at, int afterMs) {
    mouseButton(window, Qt::LeftButton, type, at, afterMs);
}

// A click of `button` at `at`: its press `afterMs` after the window's last mouse event, its
// release 1 ms after the press. Qt makes a double click of it and a click before it within its
// interval.
inline void clickWith(QWindow* window, Qt::MouseButton button, QPoint at, int afterMs) {
    mouseButton(window, button, QEvent::MouseButtonPress, at, afterMs);
    mouseButton(window, button, QEvent::MouseButtonRelease, at, 1);
}

// The same of the left button.
inline void click(QWindow* window, QPoint at, int afterMs) {
    clickWith(window, Qt::LeftButton, at, afterMs);
}

// The touch screen the tests' fingers touch, made once.
inline const QPointingDevice* touchScreen() {
    static const QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

// One finger (`state`: down, moved or lifted) at `at` in `window`, `afterMs` after the window's
// last mouse event or touch by the clock above: the window system's touch, with the time it
// carries.
inline void finger(QWindow* window, QEventPoint::State state, QPoint at, int afterMs) {
    QTest::lastMouseTimestamp += afterMs;
    QWindowSystemInterface::TouchPoint point;
    point.state = state;
    point.pressure = state == QEventPoint::State::Released ? 0 : 1;
    const QPointF global = window->mapToGlobal(QPointF(at));
    point.area = QRectF(0, 0, 1, 1);
    point.area.moveCenter(global);
    const QRectF screen = window->screen()->geometry();
    point.normalPosition = {(global.x() - screen.x()) / screen.width(),
                            (global.y() - screen.y()) / screen.height()};
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, ulong(QTest::lastMouseTimestamp), touchScreen(), {point});
}

// A tap at `at`: the finger down `afterMs` after the window's last mouse event or touch, lifted
// 1 ms later. Qt makes a double tap of it and a tap before it within the double-click interval.
inline void tap(QWindow* window, QPoint at, int afterMs) {
    finger(window, QEventPoint::State::Pressed, at, afterMs);
    finger(window, QEventPoint::State::Released, at, 1);
}

// Moves the clock on past the double-click interval: the next click makes no double click with
// the last.
inline void pastDoubleClick() {
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// A double click at `at`, its presses `apartMs` apart: the second comes once `between` holds
// (what the first click did has been done), or at once. Later clicks make no double click of it.
inline bool doubleClick(QWindow* window, QPoint at, int apartMs,
                        const std::function<bool()>& between) {
    click(window, at, 1);
    const bool done = !between || QTest::qWaitFor(between);
    click(window, at, apartMs - 1);
    pastDoubleClick();
    QCoreApplication::processEvents();
    return done;
}

// A move of the mouse to `at` in `window`, `afterMs` after the window's last mouse event by the
// same clock, with the buttons the presses and releases before it left held.
inline void moveTo(QWindow* window, QPoint at, int afterMs) {
    QTest::lastMouseTimestamp += afterMs;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), QTestPrivate::qtestMouseButtons,
                        Qt::NoButton, QEvent::MouseMove, {}, QTest::lastMouseTimestamp);
}

} // namespace orr::uitest
