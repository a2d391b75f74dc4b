#pragma once

// The real-window suite runs in parts side by side, each on an X server of its own: the test
// functions are dealt out among the parts in the order they are declared, so that a test function
// added anywhere lands in a part without a list to edit.

#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace orr::realwin {

// Part `index` (from 1) of `count`.
struct TestPart {
    int index = 1;
    int count = 1;
};

// Takes "--part K/N" (or "--part=K/N") out of `arguments`: none when they hold none, and then
// `failure` stays empty; none with `failure` set when K/N is no part (1 <= K <= N).
std::optional<TestPart> takePart(QStringList& arguments, QString& failure);

// The test functions a QtTest class `type` declares (its private slots, its _data functions and
// its init and cleanup functions aside), in the order declared.
QStringList testFunctionsOf(const QMetaObject& type);

// The test functions of `part`: the K-th of every N, counted from the first in `functions`.
QStringList functionsOfPart(const QStringList& functions, TestPart part);

} // namespace orr::realwin
