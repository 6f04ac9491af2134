#include "core/codeplug/ChannelTexts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString EnglishFile = QStringLiteral(ZQ_SOURCE_DATA_DIR "/English.Ini");
const QString ChineseFile = QStringLiteral(ZQ_SOURCE_DATA_DIR "/Chinese.Ini");

TEST(ChannelTextsTest, ShippedFilesNameTheColumnsAndValues)
{
    const ChannelTexts english = ChannelTextsOfLanguageFile(EnglishFile);
    const ChannelTexts chinese = ChannelTextsOfLanguageFile(ChineseFile);
    EXPECT_EQ(english.titles[1], "RX Frequency");
    EXPECT_EQ(english.power, QStringList({"Low", "High"}));
    EXPECT_EQ(chinese.titles[0], QStringLiteral("信道号"));
    EXPECT_EQ(chinese.noTone, QStringLiteral("无"));
    EXPECT_EQ(chinese.yesNo, QStringList({QStringLiteral("是"), QStringLiteral("否")}));
    // The shipped English file says what the window says by itself.
    EXPECT_EQ(english, BuiltInChannelTexts());
    // A file without the keys gives the window's own texts.
    EXPECT_EQ(ChannelTextsOfLanguageFile(QStringLiteral("/nonexistent/None.Ini")), BuiltInChannelTexts());
}

TEST(ChannelTextsTest, TheFirstLanguageOfTheListKeepsTheBuiltInTexts)
{
    EXPECT_EQ(ChannelTextsForLanguage(0, ChineseFile), BuiltInChannelTexts());
    EXPECT_EQ(ChannelTextsForLanguage(1, ChineseFile), ChannelTextsOfLanguageFile(ChineseFile));
    EXPECT_EQ(ChannelTextsForLanguage(3, ChineseFile), ChannelTextsOfLanguageFile(ChineseFile));
}

// The window shows the first item of its decode tone box wherever a channel has no tone; the
// caption a file gives the hidden label is overwritten by it.
TEST(ChannelTextsTest, TheNoToneTextIsTheDecodeBoxFirstItem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char *section;
        const char *noTone;
    } cases[] = {
        {"[fChInfo]\ncbQT.0=Off\nlNone.Caption=Nothing\ncbDQT.0=Nil\n", "Off"},
        {"[fChInfo]\nlNone.Caption=Nothing\n", "None"},
        {"[fChInfo]\ncbQT.0=\n", ""},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("Test.Ini"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.section);
        file.close();
        const ChannelTexts texts = ChannelTextsOfLanguageFile(path);
        EXPECT_EQ(texts.noTone, QString::fromUtf8(c.noTone)) << c.section;
        EXPECT_EQ(texts.titles, BuiltInChannelTexts().titles) << c.section;
    }
}

} // namespace
