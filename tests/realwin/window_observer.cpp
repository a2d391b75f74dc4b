// Loaded into the application under test (LD_PRELOAD) by the real-window tests: it lets the
// test ask where the window's items are and what they show, so that it clicks a control where
// the window draws it on this run rather than at a place remembered from another. It only reads:
// input reaches the application from the X server alone.
//
// When the application starts, the observer listens on the local socket named by
// $ORR_OBSERVER_SOCKET. For each line the test sends, it answers with one line of JSON: the
// windows and every item that has an objectName or a text, every scrolling area and every
// popup (named by its objectName, or its type), with its rectangle on the screen,
// whether it is visible and whether it has the keyboard.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QVariant>

namespace {

QJsonObject rect(const QRectF& r) {
    return QJsonObject{{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

// The popups of a window (dialogs, menus, Qt's own file dialog) by the item each is drawn as,
// named by their objectName or, without one, by their type; Qt's own file dialog (the one a
// FileDialog shows where the desktop offers none) is "fileDialog".
using Popups = QHash<const QQuickItem*, QString>;

Popups popupsOf(const QQuickWindow& window) {
    Popups popups;
    for (const QObject* object : window.findChildren<QObject*>()) {
        if (!object->inherits("QQuickPopup")) {
            continue;
        }
        const auto* content = object->property("contentItem").value<QQuickItem*>();
        if (content == nullptr || content->parentItem() == nullptr) {
            continue;
        }
        QString name = object->objectName();
        if (object->inherits("QQuickFileDialogImpl")) {
            name = QStringLiteral("fileDialog");
        } else if (name.isEmpty()) {
            name = QString::fromLatin1(object->metaObject()->className());
        }
        popups.insert(content->parentItem(), name);
    }
    return popups;
}

// `shown` is the part of the screen that `item`'s ancestors leave visible (their clips and the
// window); `path` the objectNames of its named ancestors.
void describe(const QQuickItem* item, const QQuickWindow& window, const Popups& popups,
              QRectF shown, const QString& path, QJsonArray& items) {
    const QRectF onScreen =
        item->mapRectToScene(item->boundingRect()).translated(window.position());
    if (item->clip()) {
        shown = shown.intersected(onScreen);
    }
    const QString name = popups.value(item, item->objectName());
    const QVariant text = item->property("text");
    const bool hasText = text.isValid() && !text.toString().isEmpty();
    const bool visible = item->isVisible() && item->opacity() > 0;
    if (!name.isEmpty() || hasText || item->inherits("QQuickFlickable")) {
        QJsonObject entry{
            {"name", name},
            {"path", path},
            {"type", QString::fromLatin1(item->metaObject()->className())},
            {"rect", rect(onScreen)},
            {"shown", rect(visible ? shown.intersected(onScreen) : QRectF())},
            {"visible", visible},
            {"focus", item->hasActiveFocus()},
        };
        if (hasText) {
            entry.insert("text", text.toString());
        }
        for (const char* property : {"checked", "contentX", "contentY"}) {
            const QVariant value = item->property(property);
            if (value.isValid()) {
                entry.insert(QLatin1String(property), QJsonValue::fromVariant(value));
            }
        }
        items.append(entry);
    }
    const QString childPath = name.isEmpty() ? path : path + '/' + name;
    for (const QQuickItem* child : item->childItems()) {
        describe(child, window, popups, shown, childPath, items);
    }
}

QByteArray snapshot() {
    QJsonArray windows;
    QJsonArray items;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        windows.append(QJsonObject{{"x", window->x()},
                                   {"y", window->y()},
                                   {"w", window->width()},
                                   {"h", window->height()},
                                   {"exposed", window->isExposed()},
                                   {"active", window->isActive()}});
        if (const auto* quick = qobject_cast<QQuickWindow*>(window); quick && window->isVisible()) {
            describe(quick->contentItem(), *quick, popupsOf(*quick), QRectF(window->geometry()),
                     QString(), items);
        }
    }
    const QJsonObject answer{{"windows", windows}, {"items", items}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n';
}

void listen() {
    const QString name = qEnvironmentVariable("ORR_OBSERVER_SOCKET");
    if (name.isEmpty()) {
        return;
    }
    auto* server = new QLocalServer(QCoreApplication::instance());
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                while (socket->canReadLine()) {
                    socket->readLine();
                    socket->write(snapshot());
                }
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    server->listen(name);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(listen)
