// Channel interchange benchmark: export of a codeplug with every channel in use to CSV and the
// import of that CSV through the channel rules, a number of rounds; the goal is 50 ms per
// import and export together.
//   channel_csv_bench [rounds] [channels]
#include "core/i18n/TLanguage.h"
#include "core/interchange/ChannelCsv.h"
#include "core/interchange/ChannelImport.h"
#include "core/values/ModelBand.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    // A non-numeric argument makes atoi return 0, and the clamp turns that into 1 round or 1
    // channel rather than none.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 16;
    ModelBand all;
    all.ModelFreqLimitA = 520.0;
    all.ModelFreqLimitB = 400.0;
    all.BandLow = 450.0;
    all.BandHigh = 470.0;
    all.ChannelCount = count;
    const TLanguage language;
    const ChannelTexts texts = BuiltInChannelTexts();

    // Channel k goes at index k and every slot is filled, so the export writes one row for each of
    // the count channels.
    QVector<std::optional<Channel>> channels(count);
    for (int k = 0; k < count; ++k) {
        Channel c;
        // Receive frequencies step by 12.5 kHz from 450 MHz. For example, k = 15 gives 450.1875
        // MHz.
        c.rx = FrequencyFromMhz(450.0 + 0.0125 * k);
        // Channels 0, 3, 6 and so on have no transmit frequency, so both the simplex and the split
        // case go through the CSV.
        c.tx = k % 3 == 0 ? std::optional<Frequency>() : std::optional<Frequency>(c.rx + 500000);
        c.decode = k % 2 ? Tone::ctcss(885) : Tone::dcs(0x023, k % 4 == 0);
        c.encode = k % 5 ? Tone::ctcss(1000) : Tone();
        c.power = k % 2;
        c.width = k % 2;
        c.scanAdd = k % 2;
        c.beatShift = 1;
        c.busyLockout = 1;
        channels[k] = c;
    }

    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray csv = ChannelsAsCsv(channels);
        // The timed span covers both directions: the export, the CSV read, and the plan against
        // the same channels.
        const ImportPlan back = PlanImport(ReadChannelCsv(csv, language), ImportChoices(), channels, texts, all, language);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Every exported channel must be imported again; one miss ends the benchmark with status
        // 1.
        if (back.imported != count) {
            std::fprintf(stderr, "round %d: the exported channels did not import\n", r);
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    // With an even number of rounds this takes the upper of the two middle values.
    const double median = ms[ms.size() / 2];
    std::printf("channel_csv_bench: %d channels, %d rounds, export+import median %.2f ms, worst %.2f ms (goal 50 ms)\n",
                count, rounds, median, ms.back());
    // The exit status passes only when the median round takes at most 50 ms.
    return median <= 50.0 ? 0 : 1;
}
