/*
 * Matches the model and band names a user writes against the model list and a model's bands, by
 * comparing reduced keys rather than raw text. It also builds the lists of accepted forms that go
 * into messages. Model matching reduces both sides with modelKey. Band matching compares bandKey
 * forms, or compares a parsed band code with the code TFrqList gives each band.
 */
#include "core/codeplug/ModelBandNames.h"

#include "core/values/TFrqList.h"
#include "core/values/TMacList.h"
#include "core/values/TMacType.h"

#include <QStringList>

#include <optional>

namespace {

// Letters and digits only, in upper case: "zq-410 (uhf)" and "ZQ-410(UHF)" are the same name.
QString modelKey(const QString &text)
{
    QString key;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            key += c.toUpper();
    return key;
}

// The part of the name in brackets: "UHF" of "ZQ-410(UHF)".
QString shortName(const TMacType &model)
{
    // With no "(" open is -1 and the search for ")" starts at 0. The check on open then gives an
    // empty name, as it also does for "()" with nothing inside.
    const qsizetype open = model.Name.indexOf(QLatin1Char('('));
    const qsizetype close = model.Name.indexOf(QLatin1Char(')'), open + 1);
    return open >= 0 && close > open + 1 ? model.Name.mid(open + 1, close - open - 1) : QString();
}

// Without blanks and "MHz", in upper case: "136-174" for "136 - 174MHz".
QString bandKey(const QString &text)
{
    QString key = text.toUpper().remove(QLatin1Char(' '));
    if (key.endsWith(QLatin1String("MHZ")))
        key.chop(3);
    return key;
}

std::optional<int> bandCode(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // A leading "0x" in either case selects base 16, so "0xF2" gives 242. A text that is not a
    // whole number gives no code, and the band is then matched by text only.
    const bool hex = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const int code = hex ? t.mid(2).toInt(&ok, 16) : t.toInt(&ok, 10);
    return ok ? std::optional<int>(code) : std::nullopt;
}

}

const TMacType *FindModelNamed(const TMacList &models, const QString &text)
{
    const QString key = modelKey(text);
    // A text with no letters or digits would otherwise match any form that also reduces to
    // nothing, so it names no model.
    if (key.isEmpty())
        return nullptr;
    for (int i = 0; i < models.count(); ++i) {
        const TMacType *model = models.ModelAt(i);
        // For each model the full name, the bracket part and the code are tried in that order. The
        // first model in list order with any matching form wins.
        for (const QString &form : {model->Name, shortName(*model), model->Code})
            if (!form.isEmpty() && modelKey(form) == key)
                return model;
    }
    return nullptr;
}

QString AcceptedModelNames(const TMacList &models)
{
    QStringList names;
    for (int i = 0; i < models.count(); ++i) {
        const TMacType *model = models.ModelAt(i);
        const QString brief = shortName(*model);
        names << (brief.isEmpty() ? model->Name : model->Name + QStringLiteral(", ") + brief)
                     + QStringLiteral(" or ") + model->Code;
    }
    return names.join(QStringLiteral("; "));
}

QString FindBandNamed(const TMacType &model, const TFrqList &bands, const QString &text)
{
    const std::optional<int> code = bandCode(text);
    const QString key = bandKey(text);
    // The model's own band order decides which band is returned when more than one matches, by
    // text or by code.
    for (const QString &band : model.Bands)
        if ((!key.isEmpty() && bandKey(band) == key) || (code && bands.CodeOf(band) == *code))
            return band;
    return QString();
}

QString AcceptedBandNames(const TMacType &model, const TFrqList &bands)
{
    QStringList names;
    for (const QString &band : model.Bands)
        names << QStringLiteral("%1 (%2)").arg(band).arg(bands.CodeOf(band));
    return names.join(QStringLiteral(", "));
}
