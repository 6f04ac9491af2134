#include "radio/WritePlan.h"

#include "app/Globals.h"
#include "app/TALL.h"
#include "codeplug/TMacList.h"
#include "i18n/TLanguage.h"
#include "radio/CodeplugRecords.h"
#include "radio/MemoryMap.h"

bool EncodeWritePlan(WritePlan &plan, QString *problem)
{
    const TMacType *model = ALL->CurrentModel;
    if (!model) {
        if (problem)
            *problem = QStringLiteral("no current model");
        return false;
    }
    WritePlan p;
    p.model = model;
    CodeplugRecordEncoder encoder;
    const MemoryMap map(*model);
    for (const MapRecord &place : map.Write()) {
        WrittenRecord record {place};
        QString why;
        if (!encoder.Encode(place, record.bytes, &why)) {
            if (problem)
                *problem = QStringLiteral("channel %1: %2").arg(place.index).arg(why);
            return false;
        }
        p.records.append(record);
    }
    ALL->ChannelUsedBits = encoder.ChannelUsedBits;
    ALL->ScanBits = encoder.ScanBits;
    plan = std::move(p);
    return true;
}

QString ModelQuestion(const QString &radioCode)
{
    const TMacType *radio = MacList->FindByCode(radioCode);
    const QString radioName = radio ? radio->Name : radioCode;
    const QString codeplugName = ALL->CurrentModel ? ALL->CurrentModel->Name : QString();
    // A language file of its own may word the question without the names.
    QString text = Language->Modforce;
    return text.replace(QLatin1String("%1"), radioName).replace(QLatin1String("%2"), codeplugName);
}
