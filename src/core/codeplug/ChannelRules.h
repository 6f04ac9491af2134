#pragma once

#include "core/codeplug/ToneCodes.h"
#include "core/values/Channel.h"

#include <QString>
#include <QVector>

#include <array>
#include <optional>

class Codeplug;
struct ModelBand;
class TLanguage;

// The rules of channel editing that the channel window and every channel dialog share. They
// change nothing but the codeplug they are given; what the user is to be told comes back as a
// message for the window to show.

// An information box a rule asks for, caption and text in the current language; an empty
// caption is the program's title.
struct RuleMessage
{
    QString caption;
    QString text;
};

// Where a frequency is typed. The places share the limit check and differ in what they make of
// an empty text or one that is no number, and in whether the value goes onto the raster.
enum class FrequencyField {
    // Channel window: empty erases; no number becomes the band's upper end with OutRange.
    ChannelGrid,
    // Channel edit dialog: empty erases; no number is refused with ErrRange.
    ChannelDialog,
    // Batch start frequencies: only snapped, no limit check; no number is left as typed.
    BatchStart,
    // Test frequencies: no raster; empty or no number is refused with the conversion error,
    // under the program's title.
    TestFrequency,
};

struct FrequencyEntry
{
    enum class Outcome { Accepted, Erased, Refused };
    Outcome outcome = Outcome::Refused;
    // The accepted frequency as "0.00000".
    QString text;
    std::optional<RuleMessage> message;
};

// The frequency entry: a value above the model's highest frequency becomes the band's upper end
// and one below its lowest the band's lower end (ErrRange); one inside the model but outside
// the band is kept with OutRange. At most one message per entry.
FrequencyEntry EnterFrequency(const QString &typed, FrequencyField field, const ModelBand &current, const TLanguage &language);

// A channel frequency that comes from elsewhere (a file, the clipboard) through the channel
// dialog's entry; an accepted value replaces it.
FrequencyEntry EnterChannelFrequency(Frequency &frequency, const ModelBand &current, const TLanguage &language);

// The text that names a frequency outside the model's limits (title, frequency, the limits);
// nothing for one inside them.
std::optional<QString> OutsideModelLimits(const QString &title, double mhz, const ModelBand &current, const TLanguage &language);

// What the user is told when the tone rule stored another tone than the text given names: the
// channel (0 where there is none, as in a batch), the column, the text given, the tone stored,
// and the rule. Nothing when the tone stored is the one given.
std::optional<RuleMessage> ToneAdjustedMessage(const ToneChoice &choice, int number, const QString &title,
                                               const TLanguage &language);

// The value text a column of a channel that comes into use starts with: no tones, high power,
// wide, not in the scan list, no beat shift, no busy lockout. Empty for the other columns.
QString NewChannelValue(int col);

// The channel a place becomes when it receives its RX frequency: TX as RX, no tones and the
// new-channel values of the list columns.
Channel NewChannel(Frequency rx);

struct BatchRequest
{
    // The start frequencies and the step in kHz as the dialog's boxes show them.
    QString rx;
    QString tx;
    QString stepKHz;
    bool descending = false;
    // A range of channel numbers, or every channel of the model.
    bool range = false;
    int from = 1;
    int to = 1;
    int channelCount = 0;
    // The tones and list columns every channel of the run gets; rx and tx are not used.
    Channel settings;
};

struct BatchPlan
{
    struct Entry
    {
        int number = 0;
        Channel channel;
    };
    // False: the batch is refused and the codeplug stays as it is.
    bool accepted = false;
    std::optional<RuleMessage> message;
    QVector<Entry> channels;
};

// The batch fill, computed whole before anything is written. A range is checked first: a
// reversed one (FChBigT) or a start frequency outside the model (ErrRange) refuses the batch;
// start texts that are no number refuse it without a message. Every channel then advances by
// the step; the frequencies are clamped silently to the model's limits, and the clamped value is
// the one that advances. Only the written frequencies are snapped to the raster.
BatchPlan PlanBatch(const BatchRequest &request, const ModelBand &current, const TLanguage &language);

// Writes the channels of an accepted plan into the codeplug. Returns the number of channels
// written.
int ApplyBatch(Codeplug &codeplug, const BatchPlan &plan);
