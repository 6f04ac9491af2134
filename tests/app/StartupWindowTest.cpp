/*
 * Tests the program's pictures and the main window's state once it is shown. Each compiled-in
 * picture is compared pixel for pixel with what the drawing functions draw now, after both are
 * brought to one pixel format. Toolbar actions are found by object name, and their icons are
 * compared with the toolbar images. The port chosen at show time is checked against a port list
 * given through PortsPresentAtStart.
 */
#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "gui/app/TfMainFrm.h"
#include "gui/widgets/Artwork.h"
#include "artwork/PictureDrawing.h"
#include "support/CoreFixture.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Pixels compared in one format: a picture keeps its colours and transparency through the file.
QImage comparable(const QImage &image)
{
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
        // The background's top-left pixel must be opaque and the icon's transparent.
        EXPECT_EQ(qAlpha(c.loaded.pixel(0, 0)) == 0, c.transparentCorner) << c.name.toStdString();
    }
    // Every index below ToolbarPictureCount is tried. Each picture must load at 16 by 16 with
    // alpha and a transparent corner, and must match DrawToolbarPicture for the same picture.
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

class MainWindowAtStart : public CoreFixture
{
};

TEST_F(MainWindowAtStart, EveryToolbarButtonShowsItsPicture)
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
        const auto *action = window.findChild<QAction *>(QLatin1String(b.button));
        ASSERT_NE(action, nullptr) << b.button;
        // The action's icon is rendered at 16 by 16 and compared with the toolbar image named for
        // that button.
        const QImage shown = action->icon().pixmap(QSize(16, 16)).toImage();
        EXPECT_EQ(comparable(shown), comparable(ToolbarImage(b.picture))) << b.button;
    }
}

// The port list comes from whoever listed the ports present; the port named in the settings is
// taken in capitals when present, the first port present otherwise, and kept with none present.
TEST_F(MainWindowAtStart, ChecksThePortAgainstThePortsListedForIt)
{
    const QStringList present = {QStringLiteral("COM3"), QStringLiteral("COM12")};
    const struct
    {
        const char *configured;
        QStringList ports;
        const char *chosen;
    } cases[] = {
        {"com12", present, "COM12"},
        {"Com1", present, "COM3"},
        {"Com1", {}, "COM1"},
    };
    for (const auto &c : cases) {
        ALL->PortName = QString::fromLatin1(c.configured);
        TfMainFrm window;
        int asked = 0;
        // This replaces the real port listing. asked counts the calls: none before show and
        // exactly one after.
        window.PortsPresentAtStart = [&] {
            ++asked;
            return c.ports;
        };
        EXPECT_EQ(asked, 0) << "not before the window is shown";
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // E.g. Com1 with COM3 and COM12 present becomes COM3, the first port present; with no
        // ports present it is kept, in capitals, as COM1.
        EXPECT_EQ(asked, 1) << c.configured;
        EXPECT_EQ(ALL->PortName, QString::fromLatin1(c.chosen)) << c.configured;
        QStringList listed;
        for (int i = 0; i < window.cbCom->count(); ++i)
            listed << window.cbCom->itemText(i);
        EXPECT_EQ(listed, c.ports) << c.configured;
        // The fourth status panel names the port that was chosen.
        EXPECT_EQ(window.Panels[3]->text(), QStringLiteral("Port: ") + QString::fromLatin1(c.chosen));
    }
}

} // namespace
