#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orr {

// An image cut to a circle, scaled to cover it (the drawer header's avatar).
class CircleImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
public:
    explicit CircleImage(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    void paint(QPainter* painter) override;

signals:
    void sourceChanged();

private:
    QUrl source_;
    QImage image_;
};

} // namespace orr
