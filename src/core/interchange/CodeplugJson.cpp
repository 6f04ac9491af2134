/*
 * Reads a codeplug from JSON and checks it strictly: the model by code or name, a band of that
 * model, every channel, every named setting and both message lines. JsonReader holds the languages
 * used for list and tone texts. It keeps the first problem as a JSON path with what is wrong
 * there, and it collects tone adjustments. Each read returns false on failure, so CodeplugFromJson
 * stops at the first problem and refuses the whole file.
 */
#include "core/interchange/CodeplugJson.h"

#include "core/base/Utilities.h"
#include "core/codeplug/ChannelTable.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TEnMsg.h"
#include "core/values/TFun.h"
#include "core/values/TMacList.h"
#include "core/values/TMacType.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace {

// A settings value travels to the radio as one byte.
constexpr int MaxSettingValue = 255;
// The most the record's eight digits of 10 Hz hold.
constexpr double MaxMhz = 999.99999;

class JsonReader
{
public:
    // Both references are kept, so the languages and the language must outlive the reader.
    JsonReader(const QVector<ChannelTexts> &languages, const TLanguage &language)
        : m_languages(languages), m_language(language)
    {
    }

    QString problem() const { return m_problem; }
    QStringList adjustments() const { return m_adjustments; }

    // Only the first problem is kept, and later calls leave it unchanged. It always returns false,
    // so a check can return its result directly.
    bool fail(const QString &path, const QString &what)
    {
        if (m_problem.isEmpty())
            m_problem = QStringLiteral("%1: %2").arg(path, what);
        return false;
    }

    // A missing key and a value of another JSON type get different messages. The path is the
    // object's path plus the key, e.g. $.channels[0].rx.
    bool string(const QJsonObject &object, const QString &path, const char *key, QString &value)
    {
        const QJsonValue v = object.value(QLatin1String(key));
        if (!v.isString())
            return fail(path + QLatin1Char('.') + QLatin1String(key), v.isUndefined() ? QStringLiteral("missing")
                                                                                      : QStringLiteral("not a text"));
        value = v.toString();
        return true;
    }

    // The value must be a JSON number without a fraction, inside lowest..highest: 3 and 3.0 pass,
    // while 2.5, "3" and true fail. Non-numbers read as -1.0, but the isDouble check refuses them
    // anyway.
    bool integer(const QJsonValue &v, const QString &path, int lowest, int highest, int &value)
    {
        if (v.isUndefined())
            return fail(path, QStringLiteral("missing"));
        const double d = v.toDouble(-1.0);
        if (!v.isDouble() || d != std::floor(d) || d < lowest || d > highest)
            return fail(path, QStringLiteral("not a whole number from %1 to %2").arg(lowest).arg(highest));
        value = int(d);
        return true;
    }

    // Frequencies come as text in MHz. Zero, negative values and values above the record's eight
    // digits are refused, and !(mhz > 0.0) also refuses NaN.
    bool frequency(const QString &text, const QString &path, Frequency &value)
    {
        double mhz = 0.0;
        if (!ParseNumber(text, mhz) || !(mhz > 0.0) || mhz > MaxMhz)
            return fail(path, QStringLiteral("\"%1\" is not a frequency in MHz").arg(text));
        value = FrequencyFromMhz(mhz);
        return true;
    }

    // Any text is a tone by the tone rule; one stored as another tone is told.
    void tone(const QString &text, int number, int col, Tone &value)
    {
        // The channel number and the column title in the first language name where the adjustment
        // happened.
        const ToneChoice choice = ToneOfText(text, m_languages);
        value = ToneOfChoice(choice);
        if (choice.adjusted)
            m_adjustments.append(m_language.PasteAdjusted.arg(number).arg(shown().titles[col - 1], choice.given,
                                                                          choice.tone));
    }

    // The first language names columns and lists in messages; without any languages the built-in
    // texts are used. The static copy is made once, on first use.
    const ChannelTexts &shown() const
    {
        static const ChannelTexts builtIn = BuiltInChannelTexts();
        return m_languages.isEmpty() ? builtIn : m_languages.first();
    }

    // Tries each language's list in turn, comparing the trimmed text without regard to case. The
    // first match gives its position in that list as the value. The member pointer picks which
    // list of ChannelTexts is searched.
    bool item(const QString &text, const QString &path, QStringList ChannelTexts::*list, int &value)
    {
        for (const ChannelTexts &l : m_languages) {
            const QStringList &items = l.*list;
            for (int i = 0; i < items.size(); ++i)
                if (text.trimmed().compare(items.at(i), Qt::CaseInsensitive) == 0) {
                    value = i;
                    return true;
                }
        }
        return fail(path, QStringLiteral("\"%1\" is not one of %2").arg(text, (shown().*list).join(QStringLiteral(", "))));
    }

private:
    const QVector<ChannelTexts> &m_languages;
    const TLanguage &m_language;
    QString m_problem;
    QStringList m_adjustments;
};

// Reads one channel object into number and ch. The number must be from 1 to channelCount and rx
// must be a frequency. tx must be present but may be blank for a channel that does not transmit,
// and decode and encode take any tone text. Each of the five list fields must match an item of its
// column's list. ListColumnOf supplies, per column, the member pointers to the list in
// ChannelTexts and to the field in Channel it sets.
bool readChannel(JsonReader &r, const QJsonValue &value, const QString &path, int channelCount, int &number,
                 Channel &ch)
{
    if (!value.isObject())
        return r.fail(path, QStringLiteral("not an object"));
    const QJsonObject o = value.toObject();
    if (!r.integer(o.value(QStringLiteral("number")), path + QStringLiteral(".number"), 1, channelCount, number))
        return false;
    QString rx, tx, decode, encode;
    if (!r.string(o, path, "rx", rx) || !r.frequency(rx, path + QStringLiteral(".rx"), ch.rx))
        return false;
    if (!r.string(o, path, "tx", tx))
        return false;
    // Clears any transmit frequency ch carries, so a blank tx leaves none.
    ch.tx.reset();
    if (!tx.trimmed().isEmpty()) {
        Frequency f = 0;
        if (!r.frequency(tx, path + QStringLiteral(".tx"), f))
            return false;
        ch.tx = f;
    }
    if (!r.string(o, path, "decode", decode) || !r.string(o, path, "encode", encode))
        return false;
    r.tone(decode, number, ColDecode, ch.decode);
    r.tone(encode, number, ColEncode, ch.encode);
    const struct
    {
        const char *key;
        int col;
    } lists[] = {
        {"power", ColPower}, {"width", ColWidth}, {"scanAdd", ColScanAdd}, {"beatShift", ColBeatShift},
        {"busyLockout", ColBusyLockout},
    };
    for (const auto &l : lists) {
        const ListColumn list = ListColumnOf(l.col);
        QString text;
        if (!r.string(o, path, l.key, text)
            || !r.item(text, path + QLatin1Char('.') + QLatin1String(l.key), list.items, ch.*list.flag))
            return false;
    }
    return true;
}

// Only problem is set; ok stays false.
JsonCodeplug refused(const QString &problem)
{
    JsonCodeplug result;
    result.problem = problem;
    return result;
}

} // namespace

JsonCodeplug CodeplugFromJson(const QByteArray &json, const TMacList &models, const QVector<ChannelTexts> &languages,
                              const TLanguage &language)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return refused(QStringLiteral("$: not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        return refused(QStringLiteral("$: not an object"));
    const QJsonObject root = document.object();
    JsonReader r(languages, language);
    const QString top = QStringLiteral("$");

    JsonCodeplug result;
    CodeplugImage &image = result.image;
    QString code, name;
    const TMacType *model = nullptr;
    // When a modelCode key is present it decides the model and model is ignored. The code is
    // trimmed before the lookup; the name is not.
    if (root.contains(QStringLiteral("modelCode"))) {
        if (!r.string(root, top, "modelCode", code))
            return refused(r.problem());
        model = models.FindByCode(code.trimmed());
        if (!model)
            return refused(QStringLiteral("$.modelCode: no model has the code \"%1\"").arg(code));
    } else {
        if (!r.string(root, top, "model", name))
            return refused(r.problem());
        model = models.FindByName(name);
        if (!model)
            return refused(QStringLiteral("$.model: no model is named \"%1\"").arg(name));
    }
    image.model = model;
    image.modelCode = model->Code;

    QString band;
    if (!r.string(root, top, "band", band))
        return refused(r.problem());
    // A band matches exactly or with spaces removed and case ignored, so "a b" matches "AB", and
    // the model's own spelling is stored. If several bands match, the last one in the model's list
    // wins.
    auto squeeze = [](QString s) { return s.remove(QLatin1Char(' ')).toUpper(); };
    for (const QString &b : model->Bands)
        if (b == band || squeeze(b) == squeeze(band))
            image.bandText = b;
    if (image.bandText.isEmpty())
        return refused(QStringLiteral("$.band: the %1 has no band \"%2\"; its bands are: %3")
                           .arg(model->Name, band, model->Bands.join(QStringLiteral(", "))));

    const QJsonValue channels = root.value(QStringLiteral("channels"));
    if (!channels.isArray())
        return refused(QStringLiteral("$.channels: %1").arg(channels.isUndefined() ? QStringLiteral("missing")
                                                                                   : QStringLiteral("not an array")));
    // Every channel starts unused. Only numbers the array lists are filled, and a number listed
    // twice refuses the file.
    image.channels.fill(std::nullopt, model->ChannelCount);
    const QJsonArray list = channels.toArray();
    for (int i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("$.channels[%1]").arg(i);
        int number = 0;
        Channel ch;
        if (!readChannel(r, list.at(i), path, model->ChannelCount, number, ch))
            return refused(r.problem());
        if (image.channels.at(number - 1))
            return refused(QStringLiteral("%1.number: channel %2 appears more than once").arg(path).arg(number));
        image.channels[number - 1] = ch;
    }

    const QJsonValue settings = root.value(QStringLiteral("settings"));
    if (!settings.isObject())
        return refused(QStringLiteral("$.settings: %1").arg(settings.isUndefined() ? QStringLiteral("missing")
                                                                                   : QStringLiteral("not an object")));
    const QJsonObject s = settings.toObject();
    QSet<QString> known;
    // Every known setting must be present; on/off settings take 0 or 1 and the others 0 to 255.
    // Keys that are not settings are refused by the loop after this one, so the object must name
    // exactly the known settings.
    for (const FunFieldRange &f : FunFieldRanges()) {
        const QString key = QLatin1String(f.name);
        known.insert(key);
        // An on/off setting is a single bit of its record.
        if (!r.integer(s.value(key), QStringLiteral("$.settings.") + key, 0, f.lowBitOnly ? 1 : MaxSettingValue,
                       image.fun.*f.field))
            return refused(r.problem());
    }
    for (auto it = s.begin(); it != s.end(); ++it)
        if (!known.contains(it.key()))
            return refused(QStringLiteral("$.settings.%1: no such setting").arg(it.key()));

    const QJsonValue message = root.value(QStringLiteral("message"));
    if (!message.isObject())
        return refused(QStringLiteral("$.message: %1").arg(message.isUndefined() ? QStringLiteral("missing")
                                                                                 : QStringLiteral("not an object")));
    const QJsonObject m = message.toObject();
    if (!r.string(m, QStringLiteral("$.message"), "line1", image.message.Line1)
        || !r.string(m, QStringLiteral("$.message"), "line2", image.message.Line2))
        return refused(r.problem());
    // Each line may hold at most MessageLineLength characters, and only characters below code
    // 0xFF.
    for (const auto &[key, line] : {std::pair{"line1", image.message.Line1}, std::pair{"line2", image.message.Line2}}) {
        const QString path = QStringLiteral("$.message.") + QLatin1String(key);
        if (line.size() > MessageLineLength)
            return refused(QStringLiteral("%1: longer than the %2 characters a line holds").arg(path).arg(MessageLineLength));
        for (const QChar c : line)
            if (c.unicode() >= 0xFF)
                return refused(QStringLiteral("%1: the radio cannot show \"%2\"").arg(path, QString(c)));
    }

    // Tone adjustments are handed out only once every check has passed.
    result.adjustments = r.adjustments();
    result.ok = true;
    return result;
}
