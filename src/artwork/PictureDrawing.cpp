/*
 * Paints the program's pictures with QPainter into freshly made QImages: a background tile that
 * repeats seamlessly, 16 x 16 tool bar pictures and an application icon at any size. Each function
 * creates and fills its own image, paints on it with a painter local to the call, and returns it,
 * so nothing is shared between calls. The tool bar pictures are chosen by a switch on the picture
 * kind, and several combine three small helpers that draw a page, a radio or an arrow at fixed
 * pixel positions.
 */
#include "artwork/PictureDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

QImage DrawBackgroundPicture()
{
    // RGB888 has no alpha channel, so the fill colour is the ground everywhere the waves and radio
    // do not cover.
    QImage image(200, 150, QImage::Format_RGB888);
    image.fill(QColor(214, 226, 238));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Waves whose period divides the tile, so neighbouring tiles join.
    for (int k = 0; k < 5; ++k) {
        QPainterPath wave;
        // The five waves are centred at y = 15, 45, 75, 105 and 135, so with amplitude 6 all stay
        // inside the 150-pixel height. The added k shifts each wave's phase.
        const double base = 15.0 + k * 30.0;
        wave.moveTo(0, base);
        // Steps of 2 up to and including 200 make the last point reach the right edge. At x = 0
        // and x = 200 the sine argument differs by 4π, so both ends sit at the same height.
        for (int x = 0; x <= 200; x += 2)
            wave.lineTo(x, base + 6.0 * std::sin(x * 2.0 * M_PI / 100.0 + k));
        p.setPen(QPen(QColor(198, 213, 229), 2.0));
        p.drawPath(wave);
    }
    // A small handheld radio with its signal in the middle of the tile.
    p.setPen(QPen(QColor(176, 194, 214), 1.5));
    p.setBrush(QColor(204, 218, 233));
    // The body spans x 88 to 112, centred on 100, half the tile width. The antenna rises from its
    // top at y 55 to a tip at (106, 36).
    p.drawRoundedRect(QRectF(88, 55, 24, 44), 4, 4);
    p.drawLine(QPointF(106, 55), QPointF(106, 36));
    p.setBrush(Qt::NoBrush);
    for (int r = 8; r <= 24; r += 8)
        p.drawArc(QRectF(106 - r, 36 - r, 2 * r, 2 * r), 20 * 16, 50 * 16);
    p.drawRect(QRectF(92, 62, 16, 10));
    return image;
}

namespace {

// Draws a page outline with its top-right corner cut from (10, 1) to (13, 4). The two lines after
// the path draw the folded corner.
void page(QPainter &p)
{
    QPainterPath path;
    path.moveTo(3, 1);
    path.lineTo(10, 1);
    path.lineTo(13, 4);
    path.lineTo(13, 15);
    path.lineTo(3, 15);
    path.closeSubpath();
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

// x is the body's left edge. The body is 5 wide and 10 tall from y 5, the antenna rises at x + 4
// to y 1, and a green display sits inside.
void radio(QPainter &p, int x)
{
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(x, 5, 5, 10);
    p.drawLine(x + 4, 5, x + 4, 1);
    p.setBrush(QColor(150, 210, 150));
    p.drawRect(x + 1, 7, 3, 2);
}

void arrow(QPainter &p, bool right, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPolygon a;
    // Each arrow has a shaft from y 7 to 11 and a head tip at y 9. The left arrow mirrors the
    // right one by x -> 11 - x, so the tip at (10, 9) becomes (1, 9). There is no pen, so only the
    // fill shows.
    if (right)
        a << QPoint(1, 7) << QPoint(6, 7) << QPoint(6, 4) << QPoint(10, 9) << QPoint(6, 14) << QPoint(6, 11)
          << QPoint(1, 11);
    else
        a << QPoint(10, 7) << QPoint(5, 7) << QPoint(5, 4) << QPoint(1, 9) << QPoint(5, 14) << QPoint(5, 11)
          << QPoint(10, 11);
    p.drawPolygon(a);
}

} // namespace

QImage DrawToolbarPicture(ToolbarPicture picture)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A premultiplied ARGB image cleared to transparent keeps every pixel the picture leaves
    // untouched transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    switch (picture) {
    case ToolbarPicture::New:
        page(p);
        p.setPen(QColor(230, 180, 0));
        p.drawLine(11, 9, 15, 9);
        p.drawLine(13, 7, 13, 11);
        break;
    case ToolbarPicture::Open:
        p.setPen(QColor(140, 100, 20));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(1, 4, 13, 10);
        p.setBrush(QColor(250, 225, 130));
        p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
        p.drawRect(1, 2, 5, 2);
        break;
    case ToolbarPicture::Save:
        p.setPen(QColor(30, 50, 110));
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(4, 9, 7, 5);
        break;
    case ToolbarPicture::ChannelEdit:
        p.setPen(QColor(90, 90, 90));
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 12, 12);
        p.drawLine(1, 5, 13, 5);
        p.drawLine(1, 9, 13, 9);
        p.drawLine(6, 1, 6, 13);
        p.setPen(QPen(QColor(200, 60, 40), 2));
        p.drawLine(8, 14, 14, 8);
        break;
    case ToolbarPicture::Print:
    // Print and PrintPreview share the printer drawing. The preview adds a magnifying glass over
    // it.
    case ToolbarPicture::PrintPreview:
        p.setPen(QColor(70, 70, 70));
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
        if (picture == ToolbarPicture::PrintPreview) {
            p.setBrush(QColor(190, 220, 255));
            p.drawEllipse(6, 5, 6, 6);
            p.setPen(QPen(QColor(60, 60, 60), 2));
            p.drawLine(11, 10, 15, 14);
        }
        break;
    case ToolbarPicture::Read:
        // The radio sits at x 10-15 on the right. For Read, the arrow points left, away from the
        // radio; for Write, it points right, toward it.
        radio(p, 10);
        arrow(p, false, QColor(30, 140, 60));
        break;
    case ToolbarPicture::Write:
        radio(p, 10);
        arrow(p, true, QColor(200, 80, 30));
        break;
    case ToolbarPicture::Help: {
        // Only the Help picture turns antialiasing on, for its round face and text. The hint
        // belongs to this call's painter alone.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(20, 70, 160));
        p.setBrush(QColor(60, 120, 220));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return image;
}

QImage DrawApplicationIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32-unit square.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(30, 30, 40), 1.5));
    p.setBrush(QColor(60, 64, 78));
    p.drawRoundedRect(QRectF(9, 10, 14, 21), 3, 3);
    p.drawLine(QPointF(19, 10), QPointF(19, 1));
    p.setBrush(QColor(140, 220, 150));
    p.drawRect(QRectF(11.5, 13, 9, 6));
    p.setBrush(QColor(200, 200, 210));
    // The keypad is two rows of three keys, stepping 3.3 units across and 3.5 down.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(11.5 + col * 3.3, 22 + row * 3.5, 2.2, 2));
    p.setPen(QPen(QColor(40, 120, 220), 1.5));
    p.setBrush(Qt::NoBrush);
    // Arcs of radius 4, 7 and 10 are centred at (19, 3), just below the antenna tip. Each starts
    // at -60° and spans 75°, so it covers -60° to 15° on the right side.
    for (int r = 4; r <= 10; r += 3)
        p.drawArc(QRectF(19 - r, 3 - r, 2 * r, 2 * r), -60 * 16, 75 * 16);
    return image;
}
