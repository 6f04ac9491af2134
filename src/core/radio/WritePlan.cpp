/*
 * Encodes every record a write sends for the codeplug's selected model, in the memory map's write
 * order, and words the question asked when the radio reports another model. The plan is built in a
 * local and moved into the caller's only after every record has encoded, so a failure leaves the
 * caller's plan as it was.
 */
#include "core/radio/WritePlan.h"

#include "core/codec/CodeplugRecords.h"
#include "core/codec/MemoryMap.h"
#include "core/codeplug/Codeplug.h"
#include "core/i18n/TLanguage.h"
#include "core/values/TMacList.h"

bool EncodeWritePlan(const Codeplug &codeplug, const TFrqList &bands, const TLanguage &language, WritePlan &plan,
                     QString *problem)
{
    const TMacType *model = codeplug.modelBand().CurrentModel;
    if (!model) {
        if (problem)
            *problem = language.NoModelSelected;
        return false;
    }
    WritePlan p;
    p.model = model;
    CodeplugRecordEncoder encoder(CodeplugImageOf(codeplug), bands, language);
    const MemoryMap map(*model);
    for (const MapRecord &place : map.Write()) {
        WrittenRecord record {place};
        QString why;
        // The first record the encoder refuses ends the whole plan, naming that record's index and
        // the encoder's reason.
        if (!encoder.Encode(place, record.bytes, &why)) {
            if (problem)
                *problem = language.ChannelNotStorable.arg(place.index).arg(why);
            return false;
        }
        p.records.append(record);
    }
    // The channel bits are taken only after every record has gone through the encoder.
    p.bits = encoder.bits();
    plan = std::move(p);
    return true;
}

QString ModelQuestion(const QString &radioCode, const TMacList &models, const ModelBand &current,
                      const TLanguage &language)
{
    const TMacType *radio = models.FindByCode(radioCode);
    const QString radioName = radio ? radio->Name : radioCode;
    const QString codeplugName = current.CurrentModel ? current.CurrentModel->Name : QString();
    // A language file of its own may word the question without the names.
    QString text = language.Modforce;
    // Every occurrence of each placeholder is replaced; a template without them simply names
    // neither model.
    return text.replace(QLatin1String("%1"), radioName).replace(QLatin1String("%2"), codeplugName);
}
