#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace orr {

// How an image is drawn centred in its box: scaled to cover a circle and cut to it, or scaled
// to fit inside the box and cut to its rounded corners.
enum class ImageClip { coveredCircle, fittedRoundedBox };

// The image at a resource ("qrc:") or file address; a null image for an empty address.
QImage loadImage(const QUrl& source);
void paintClippedImage(QPainter* painter, const QImage& image, const QRectF& box, ImageClip clip,
                       qreal radius);

// The drawer header's avatar: cut to a circle, scaled to cover it.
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

// The portrait of the panel analysis card: scaled to fit inside its box with its proportions
// kept, cut to the box with rounded corners of `radius`.
class RoundedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
public:
    explicit RoundedImage(QQuickItem* parent = nullptr);

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void radiusChanged();

private:
    QUrl source_;
    QImage image_;
    qreal radius_ = 0;
};

} // namespace orr
