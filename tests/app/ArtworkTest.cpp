/*
 * Checks that the pictures the program loads equal the ones its drawing code draws now, in size,
 * pixels and corner transparency. It also checks that each toolbar action of the main window shows
 * its own picture. Images are compared only after both are converted to one premultiplied ARGB
 * format.
 */
#include "app/Artwork.h"
#include "app/TfMainFrm.h"
#include "artwork/PictureDrawing.h"
#include "support/CoreFixture.h"

#include <QAction>
#include <QIcon>

#include <gtest/gtest.h>

namespace {

// Pixels compared in one format: a picture keeps its colours and transparency through the file.
QImage comparable(const QImage &image)
{
    // In premultiplied ARGB a fully transparent pixel has zero colour channels, so such pixels
    // compare equal whatever colour they held before.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What the program carries is what its drawing code draws now: every picture is there, under
// its own name, and none is left over from an older drawing.
TEST(ProgramPictures, AreTheDrawingsCompiledIn)
{
    const struct
    {
        QString name;
        QImage loaded;
        QImage drawn;
        QSize size;
        bool transparentCorner;
    } cases[] = {
        {"background", BackgroundPicture(), DrawBackgroundPicture(), {200, 150}, false},
        {"application icon", ApplicationIcon(), DrawApplicationIcon(32), {32, 32}, true},
    };
    for (const auto &c : cases) {
        ASSERT_FALSE(c.loaded.isNull()) << c.name.toStdString();
        EXPECT_EQ(c.loaded.size(), c.size) << c.name.toStdString();
        EXPECT_EQ(comparable(c.loaded), comparable(c.drawn)) << c.name.toStdString();
        // The background must be opaque at its top-left pixel, and the icon must be transparent
        // there.
        EXPECT_EQ(qAlpha(c.loaded.pixel(0, 0)) == 0, c.transparentCorner) << c.name.toStdString();
    }
    // Every value from 0 to ToolbarPictureCount - 1 is taken as a ToolbarPicture and must have an
    // image and a file name.
    for (int i = 0; i < ToolbarPictureCount; ++i) {
        const auto picture = ToolbarPicture(i);
        const QImage loaded = ToolbarImage(picture);
        const std::string name = ToolbarPictureFile(picture).toStdString();
        ASSERT_FALSE(loaded.isNull()) << name;
        EXPECT_EQ(loaded.size(), QSize(16, 16)) << name;
        EXPECT_TRUE(loaded.hasAlphaChannel()) << name;
        EXPECT_EQ(qAlpha(loaded.pixel(0, 0)), 0) << name << ": the background is transparent";
        EXPECT_EQ(comparable(loaded), comparable(DrawToolbarPicture(picture))) << name;
    }
}

class ToolbarPictures : public CoreFixture
{
};

TEST_F(ToolbarPictures, EveryButtonShowsItsPicture)
{
    TfMainFrm window;
    const struct
    {
        const char *button;
        ToolbarPicture picture;
    } buttons[] = {
        {"tbNew", ToolbarPicture::New},     {"tbOpen", ToolbarPicture::Open},
        {"tbSave", ToolbarPicture::Save},   {"tbChannelEdit", ToolbarPicture::ChannelEdit},
        {"tbPrint", ToolbarPicture::Print}, {"tbRead", ToolbarPicture::Read},
        {"tbWrite", ToolbarPicture::Write}, {"tbHelp", ToolbarPicture::Help},
    };
    for (const auto &b : buttons) {
        // Actions are looked up by object name, and a missing one fails and ends the test.
        const auto *action = window.findChild<QAction *>(QLatin1String(b.button));
        ASSERT_NE(action, nullptr) << b.button;
        // Requested at 16x16, the size every toolbar image has according to the first test.
        const QImage shown = action->icon().pixmap(QSize(16, 16)).toImage();
        EXPECT_EQ(comparable(shown), comparable(ToolbarImage(b.picture))) << b.button;
    }
}

} // namespace
