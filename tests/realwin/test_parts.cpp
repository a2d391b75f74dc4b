/*
 * Reads which part of the real-window suite this run is from the command line, lists the test
 * functions a QtTest class declares and picks the ones of that part. takePart removes the option
 * from the argument list and checks that K/N names a part. testFunctionsOf gives the functions in
 * declaration order, and functionsOfPart deals them out round-robin, so parts 1 to N of one list
 * between them cover each function once.
 */
#include "realwin/test_parts.h"

#include <QByteArray>
#include <QMetaMethod>

namespace orr::realwin {

std::optional<TestPart> takePart(QStringList& arguments, QString& failure) {
    failure.clear();
    // Starts at 1 to skip the program's name. Only the first --part option is taken; any later one
    // stays in the arguments.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == QLatin1String("--part") && i + 1 < arguments.size()) {
            value = arguments[i + 1];
            arguments.remove(i, 2);
        } else if (arguments[i].startsWith(QLatin1String("--part="))) {
            value = arguments[i].mid(7);
            arguments.remove(i);
        } else if (arguments[i] == QLatin1String("--part")) {
            failure = QStringLiteral("--part wants K/N");
            return std::nullopt;
        } else {
            continue;
        }
        const QStringList numbers = value.split(QLatin1Char('/'));
        bool indexRead = false;
        bool countRead = false;
        // A missing half reads as an empty string, so toInt fails: "3" gives countRead false,
        // while "2/3" gives {2, 3}.
        const TestPart part{numbers.value(0).toInt(&indexRead), numbers.value(1).toInt(&countRead)};
        if (numbers.size() != 2 || !indexRead || !countRead || part.count < 1 || part.index < 1 ||
            part.index > part.count) {
            failure = QStringLiteral("--part %1 names no part: K/N, 1 <= K <= N").arg(value);
            return std::nullopt;
        }
        return part;
    }
    return std::nullopt;
}

QStringList testFunctionsOf(const QMetaObject& type) {
    static const QByteArrayList notTests{"initTestCase", "initTestCase_data", "cleanupTestCase",
                                         "init", "cleanup"};
    QStringList functions;
    // Starting at methodOffset leaves out the methods of base classes such as QObject, keeping
    // those `type` declares itself.
    for (int i = type.methodOffset(); i < type.methodCount(); ++i) {
        const QMetaMethod method = type.method(i);
        const QByteArray name = method.name();
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
            method.parameterCount() == 0 && !name.endsWith("_data") && !notTests.contains(name)) {
            functions.append(QString::fromLatin1(name));
        }
    }
    return functions;
}

QStringList functionsOfPart(const QStringList& functions, TestPart part) {
    QStringList chosen;
    // With five functions and part 2/3, i runs 1 then 4, so the part gets the second and fifth
    // functions.
    for (qsizetype i = part.index - 1; i < functions.size(); i += part.count) {
        chosen.append(functions[i]);
    }
    return chosen;
}

} // namespace orr::realwin
