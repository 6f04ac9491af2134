/*
 * Provides the sixteen-channel sample shared by the report tests. SampleChannelOf derives channel
 * k's texts as the report should print them, and StoreSampleChannel parses those same texts back
 * into a Channel in the document. Tests therefore compare the report against SampleChannelOf(k)
 * after storing the same k. SetChannelTitles puts column titles on a channel table, copying only
 * as many as both lists hold.
 */
#include "ReportSample.h"

#include "core/app/Globals.h"
#include "core/base/Utilities.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"

QStringList BuiltInChannelTitles()
{
    return {QStringLiteral("Channel No."), QStringLiteral("RX Frequency"), QStringLiteral("TX Frequency"),
            QStringLiteral("QT/DQT Dec"),  QStringLiteral("QT/DQT Enc"),   QStringLiteral("TX Power"),
            QStringLiteral("W/N"),         QStringLiteral("Scan Add"),     QStringLiteral("Beat Shift"),
            QStringLiteral("Busy Lockout")};
}

void SetChannelTitles(ChannelTable &table, const QStringList &titles)
{
    ChannelTexts texts = table.texts();
    // Titles beyond the table's count are ignored, and table titles beyond the given list keep
    // their text.
    for (int c = 0; c < titles.size() && c < int(texts.titles.size()); ++c)
        texts.titles[c] = titles[c];
    table.setTexts(texts);
}

SampleChannel SampleChannelOf(int k)
{
    const QStringList tones = {QString(), QStringLiteral("67.0"), QStringLiteral("D023N"), QStringLiteral("250.3"),
                               QStringLiteral("D754I")};
    SampleChannel s;
    // For k = 1 the RX text is 4, then 51, a dot and 125 padded to five digits, giving 451.00125;
    // the TX text is 461.00250.
    s.rx = QStringLiteral("4%1.%2").arg(50 + k).arg(k * 125, 5, 10, QLatin1Char('0'));
    s.tx = QStringLiteral("4%1.%2").arg(60 + k).arg(k * 250, 5, 10, QLatin1Char('0'));
    // Tones cycle with period five, so channels 5, 10 and 15 get the empty entry as their decode
    // tone, which the report prints as the no-tone text.
    s.decode = tones[k % tones.size()];
    s.encode = tones[(k + 2) % tones.size()];
    s.power = k % 2;
    s.width = (k / 2) % 2;
    s.scanAdd = (k / 3) % 2;
    s.beatShift = (k / 4) % 2;
    s.busyLockout = (k / 5) % 2;
    return s;
}

void StoreSampleChannel(int k)
{
    const SampleChannel s = SampleChannelOf(k);
    Channel d;
    double mhz = 0.0;
    // The frequency is parsed from the same text the report is expected to print.
    ParseNumber(s.rx, mhz);
    d.rx = FrequencyFromMhz(mhz);
    ParseNumber(s.tx, mhz);
    d.tx = FrequencyFromMhz(mhz);
    d.decode = Tone::fromText(s.decode).value();
    d.encode = Tone::fromText(s.encode).value();
    d.power = s.power;
    d.width = s.width;
    d.scanAdd = s.scanAdd;
    d.beatShift = s.beatShift;
    d.busyLockout = s.busyLockout;
    Document->setChannel(k, d);
}
