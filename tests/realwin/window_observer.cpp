// Loaded into the application under test (LD_PRELOAD) by the real-window tests: it lets the
// test ask where the window's items are and what they show, so that it clicks a control where
// the window draws it on this run rather than at a place remembered from another. It only reads:
// input reaches the application from the X server alone.
//
// When the application starts, the observer listens on the local socket named by
// $ORR_OBSERVER_SOCKET. For each line the test sends, it answers with one line of JSON: the
// windows and every item that has an objectName or a text, every scrolling area and every
// popup (named by its objectName, or its type), with its rectangle on the screen, whether it is
// visible, how opaque it is drawn, whether it takes input and whether it has the keyboard.

#include <QCoreApplication>
#include <QGuiApplication>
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

// The popup whose own item `item` is (the item a popup is drawn as, in the window's overlay),
// if it is one. Some popups belong to no window (the shared tooltip of the controls' ToolTip
// attached property belongs to the engine): each is known by its item instead.
const QObject* popupOf(const QQuickItem* item) {
    if (!item->inherits("QQuickPopupItem")) {
        return nullptr;
    }
    const QObject* popup = item->parent();
    return popup != nullptr && popup->inherits("QQuickPopup") ? popup : nullptr;
}

// A popup's name: its objectName or, without one, its type; Qt's own file dialog (the one a
// FileDialog shows where the desktop offers none) is "fileDialog".
QString popupName(const QObject& popup) {
    if (popup.inherits("QQuickFileDialogImpl")) {
        return QStringLiteral("fileDialog");
    }
    if (!popup.objectName().isEmpty()) {
        return popup.objectName();
    }
    return QString::fromLatin1(popup.metaObject()->className());
}

// `shown` is the part of the screen that `item`'s ancestors leave visible (their clips and the
// window); `path` the objectNames of its named ancestors; `opacity` the product of its
// ancestors' opacities (a popup fading out fades everything in it, whose own opacity stays 1).
void describe(const QQuickItem* item, const QQuickWindow& window, QRectF shown, qreal opacity,
              const QString& path, QJsonArray& items) {
    const QRectF onScreen =
        item->mapRectToScene(item->boundingRect()).translated(window.position());
    if (item->clip()) {
        shown = shown.intersected(onScreen);
    }
    opacity *= item->opacity();
    const QObject* popup = popupOf(item);
    const QString name = popup != nullptr ? popupName(*popup) : item->objectName();
    const QVariant text = item->property("text");
    const bool hasText = text.isValid() && !text.toString().isEmpty();
    // Drawn: shown and not wholly transparent.
    const bool visible = item->isVisible() && opacity > 0;
    if (!name.isEmpty() || hasText || item->inherits("QQuickFlickable")) {
        QJsonObject entry{
            {"name", name},
            {"path", path},
            {"type", QString::fromLatin1(item->metaObject()->className())},
            {"rect", rect(onScreen)},
            {"shown", rect(visible ? shown.intersected(onScreen) : QRectF())},
            {"visible", visible},
            {"opacity", opacity},
            {"focus", item->hasActiveFocus()},
            {"enabled", item->isEnabled()},
        };
        if (hasText) {
            entry.insert("text", text.toString());
        }
        if (popup != nullptr && popup->inherits("QQuickToolTip")) {
            entry.insert("toolTip", true);
        }
        for (const char* property :
             {"checked", "selected", "highlighted", "contentX", "contentY", "contentHeight"}) {
            const QVariant value = item->property(property);
            if (value.isValid()) {
                entry.insert(QLatin1String(property), QJsonValue::fromVariant(value));
            }
        }
        items.append(entry);
    }
    const QString childPath = name.isEmpty() ? path : path + '/' + name;
    for (const QQuickItem* child : item->childItems()) {
        describe(child, window, shown, opacity, childPath, items);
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
            describe(quick->contentItem(), *quick, QRectF(window->geometry()), 1.0, QString(),
                     items);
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
