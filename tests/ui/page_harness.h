#pragma once

// The page as the UI tests drive it: the bridge with test services (translation tables read
// from the resources, a theme id held here, web-page requests recorded), the page inside a
// window, and a record of every message Qt or QML prints.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "handlers/page_handlers.h"
#include "page/engine/rebuild.h"
#include "page/layout/page_bridge_qt.h"
#include "shell/translations.h"

namespace orr::uitest {

inline QStringList& messages() {
    static QStringList list;
    return list;
}

inline void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        messages().append(text);
    }
}

inline TranslationTable readTable(const QString& tag) {
    QFile file(QStringLiteral(":/langs/%1.json").arg(tag));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return TranslationTable::fromJson(file.readAll().toStdString());
}

// The services of the page with what a test needs to watch.
struct TestServices {
    TranslationTable table = readTable("en");
    std::function<void(const MyHomePageState&, ViewRecord&)> extendView;
    QString language = "en";
    int64_t themeId = 0;
    QStringList openedUrls;

    PageServices make() {
        PageServices s;
        s.translate = [this](std::string_view key) { return table.lookup(key); };
        s.themeId = [this] { return themeId; };
        s.setThemeId = [this](int64_t id) { themeId = id; };
        s.setLanguage = [this](const QString& tag) {
            language = tag;
            table = readTable(tag);
        };
        s.openUrl = [this](const QString& url) { openedUrls.append(url); };
        s.makerWebPage = [] { return std::string("https://example.org/orrcalc"); };
        s.recompute = rebuild;
        s.extendView = extendView;
        return s;
    }
};

inline const char* windowQml = R"(
import QtQuick
import QtQuick.Controls
import "qrc:/qml/page/layout"

ApplicationWindow {
    width: 1280
    height: 1000
    visible: true
    CalculatorPage {
        anchors.fill: parent
    }
}
)";

// One page in one window, made fresh for a test.
struct PageUnderTest {
    TestServices services;
    std::unique_ptr<PageBridge> bridge;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    // Starts the page in a window made from `qml` (the calculator page by default); `prepare`
    // runs on the engine before the window is made.
    bool start(int width = 1280, int height = 1000, const char* qml = windowQml,
               const std::function<void(QQmlEngine&)>& prepare = {}) {
        bridge = std::make_unique<PageBridge>(services.make());
        engine = std::make_unique<QQmlEngine>();
        attachBridge(engine.get(), bridge.get());
        if (prepare) {
            prepare(*engine);
        }
        QQmlComponent component(engine.get());
        component.setData(qml, QUrl("qrc:/qml/page/layout/TestWindow.qml"));
        QObject* root = component.create();
        if (root == nullptr) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        window.reset(qobject_cast<QQuickWindow*>(root));
        window->resize(width, height);
        bridge->attachWindow(window.get());
        return QTest::qWaitForWindowExposed(window.get()) && settle();
    }

    // Lets pending rebuilds and layouts run and a frame be drawn.
    bool settle() {
        for (int i = 0; i < 3; ++i) {
            window->requestUpdate();
            QTest::qWait(30);
        }
        return true;
    }

    // An item by objectName, among the QML objects and the items drawn in the window (delegates
    // of lists and the contents of popups included).
    template <class T = QQuickItem> T* find(const QString& name) const {
        if (T* found = window->findChild<T*>(name)) {
            return found;
        }
        return qobject_cast<T*>(findItem(window->contentItem(), name));
    }

    static QQuickItem* findItem(QQuickItem* item, const QString& name) {
        if (item == nullptr) {
            return nullptr;
        }
        if (item->objectName() == name) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findItem(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    QRectF sceneRect(const QQuickItem* item) const {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    void shoot(const QString& name) const {
        const QString dir = qEnvironmentVariable("ORR_UI_SHOTS", QDir::tempPath() + "/shots");
        QDir().mkpath(dir);
        window->grabWindow().save(dir + "/" + name + ".png");
    }

    ~PageUnderTest() {
        window.reset();
        engine.reset();
        bridge.reset();
    }
};

} // namespace orr::uitest
