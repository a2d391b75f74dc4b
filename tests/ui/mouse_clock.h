#pragma once

// Mouse presses and releases sent by the clock QTest keeps for them, so that a test says how far
// apart two clicks are and Qt tells a double click from them as it would from the window system.

#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWindow>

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
