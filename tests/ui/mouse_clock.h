#pragma once

// Mouse presses and releases sent by the clock QTest keeps for them, so that a test says how far
// apart two clicks are and Qt tells a double click from them as it would from the window system.

#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWindow>

#include <functional>

namespace orr::uitest {

// A press or release of the left button at `at` in `window`, `afterMs` after the window's last
// mouse event by the clock QTest keeps for them (what Qt tells a double click by).
inline void leftButton(QWindow* window, QEvent::Type type, QPoint at, int afterMs) {
    QTest::lastMouseTimestamp += afterMs;
    QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, type == QEvent::MouseButtonPress);
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), QTestPrivate::qtestMouseButtons,
                        Qt::LeftButton, type, {}, QTest::lastMouseTimestamp);
}

// A double click at `at`, its presses `apartMs` apart: the second comes once `between` holds
// (what the first click did has been done), or at once. Later clicks make no double click of it.
inline bool doubleClick(QWindow* window, QPoint at, int apartMs,
                        const std::function<bool()>& between) {
    leftButton(window, QEvent::MouseButtonPress, at, 1);
    leftButton(window, QEvent::MouseButtonRelease, at, 1);
    const bool done = !between || QTest::qWaitFor(between);
    leftButton(window, QEvent::MouseButtonPress, at, apartMs - 1);
    leftButton(window, QEvent::MouseButtonRelease, at, 1);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
    return done;
}

} // namespace orr::uitest
