#include "codeplug/ChannelTexts.h"

ChannelTexts BuiltInChannelTexts()
{
    ChannelTexts t;
    t.titles = {QStringLiteral("Channel No."), QStringLiteral("RX Frequency"), QStringLiteral("TX Frequency"),
                QStringLiteral("QT/DQT Dec"),  QStringLiteral("QT/DQT Enc"),   QStringLiteral("TX Power"),
                QStringLiteral("W/N"),         QStringLiteral("Scan Add"),     QStringLiteral("Beat Shift"),
                QStringLiteral("Busy Lockout")};
    t.noTone = QStringLiteral("None");
    t.power = {QStringLiteral("Low"), QStringLiteral("High")};
    t.width = {QStringLiteral("Wide"), QStringLiteral("Narrow")};
    t.yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    return t;
}
