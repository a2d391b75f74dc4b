// Every picture that a reference table names resolves in the application's resources.

#include "state/reference_tables.h"
#include "views/controls/input_columns.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QtTest>

#include "ui_harness.h"

#include <string>
#include <vector>

namespace {

struct NamedPath {
    std::string table;
    std::string key;
    std::string path;
};

// Gathers every image path the tables name, tagged with the table and key for failure messages.
// Each character contributes two entries, an icon and a splash image, while the other maps
// contribute one per key. The piece rows come from the input columns, not from the tables.
std::vector<NamedPath> everyImagePath(const orr::ReferenceTables& tables) {
    std::vector<NamedPath> paths;
    for (const auto& [key, info] : tables.characterinfo) {
        paths.push_back({"characterinfo.iconimage", key, info.iconimage});
        paths.push_back({"characterinfo.splashimage", key, info.splashimage});
    }
    for (const auto& [key, path] : tables.elementimages) {
        paths.push_back({"elementimages", key, path});
    }
    for (const auto& [key, path] : tables.weaponimages) {
        paths.push_back({"weaponimages", key, path});
    }
    for (const auto& [key, path] : tables.artifactsetimages) {
        paths.push_back({"artifactsetimages", key, path});
    }
    for (const auto& piece : orr::pieceRows()) {
        paths.push_back({"piece icons", std::string(piece.name), std::string(piece.icon)});
    }
    return paths;
}

QString resourcePath(const std::string& path) {
    // A relative table path such as "images/x.png" becomes ":/images/x.png", the prefix under
    // which Qt's resource system looks up compiled-in files.
    return QStringLiteral(":/") + QString::fromStdString(path);
}

} // namespace

class ImagesTest : public orr::uitest::UiTest {
    Q_OBJECT

private slots:
    void everyTablePathIsAResource() {
        const orr::ReferenceTables tables;
        // The count pins the table sizes, so a row added or dropped fails here even if its picture
        // exists.
        const auto paths = everyImagePath(tables);
        // 10 portraits, 10 header pictures, 5 element icons, 58 weapon pictures, 17 set pictures,
        // 5 piece icons.
        QCOMPARE(paths.size(), std::size_t{105});
        // The failure text names the table, the quoted key and the path, so a missing resource can
        // be traced back to the row that names it.
        for (const auto& p : paths) {
            QVERIFY2(QFile::exists(resourcePath(p.path)),
                     (p.table + " \"" + p.key + "\": " + p.path).c_str());
        }
    }

    void everyPictureLoads() {
        const orr::ReferenceTables tables;
        for (const auto& p : everyImagePath(tables)) {
            const QImage image(resourcePath(p.path));
            QVERIFY2(!image.isNull(), p.path.c_str());
            // Besides decoding, each picture must be at least 64 pixels on both sides.
            QVERIFY2(image.width() >= 64 && image.height() >= 64, p.path.c_str());
        }
    }

    void qrcUrlFormResolvesToo() {
        // The page shows a picture as qrc:/ followed by the path.
        const QUrl url(QStringLiteral("qrc:/images/weapon/Weapon_Luxurious_Sea-Lord.png"));
        // QUrl::path() keeps the leading slash, so prefixing ":" gives the same ":/images/..."
        // form that resourcePath builds.
        QVERIFY(QFile::exists(QStringLiteral(":") + url.path()));
        // A file name containing an apostrophe must survive being parsed as a URL and read back
        // through path().
        const QUrl apostrophe(QStringLiteral("qrc:/images/Item_Maiden's_Distant_Love.png"));
        QVERIFY(QFile::exists(QStringLiteral(":") + apostrophe.path()));
    }
};

ORR_UI_TEST_MAIN(ImagesTest)
#include "images_test.moc"
