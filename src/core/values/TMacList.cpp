/*
 * Holds the model catalogue as owned TMacType objects in registration order. It looks models up by
 * index, name or code, and each lookup returns a borrowed pointer, or nullptr when nothing
 * matches. RegisterModels builds the family's two models, with frequency limits, reserved blocks,
 * band texts and default band, and moves them into the list.
 */
#include "core/values/TMacList.h"

#include "core/base/TALL.h"

void TMacList::AddModel(std::unique_ptr<TMacType> model)
{
    m_models.push_back(std::move(model));
}

const TMacType *TMacList::ModelAt(int index) const
{
    // Out-of-range indexes, negative ones included, give nullptr rather than failing.
    if (index < 0 || index >= count())
        return nullptr;
    return m_models[size_t(index)].get();
}

const TMacType *TMacList::FindByName(const QString &name) const
{
    // The first model with the name wins.
    for (const auto &m : m_models)
        if (m->Name == name)
            return m.get();
    return nullptr;
}

const TMacType *TMacList::FindByCode(const QString &code) const
{
    for (const auto &m : m_models)
        if (m->Code == code)
            return m.get();
    return nullptr;
}

void TMacList::GetNames(QStringList &names) const
{
    // The caller's list is emptied first, so it ends up holding exactly the catalogue names in
    // registration order.
    names.clear();
    for (const auto &m : m_models)
        names.append(m->Name);
}

void RegisterModels(TMacList &macList, TALL &all)
{
    // Ownership passes to the list at AddModel. The model must be fully set up before the move,
    // because the local pointer is empty afterwards.
    auto uhf = std::make_unique<TMacType>(QStringLiteral("5917"), 16, QStringLiteral("ZQ-410(UHF)"));
    uhf->SetFreqLimits(300.0, 650.0);
    uhf->SetReservedBlocks(39);
    // The fifth band is the one the band table knows with code 247, so that every band a
    // model offers is written and read back as itself.
    for (const char *band : {"350 - 370MHz", "350 - 390MHz", "370 - 390MHz", "400 - 420MHz", "400 - 480MHz",
                             "440 - 480MHz", "450 - 470MHz", "450 - 490MHz", "470 - 650MHz"})
        uhf->AddBand(QString::fromLatin1(band));
    // The default band is one of the texts added above. It must match a band table text exactly,
    // or CodeOf falls back to the first band.
    uhf->SetDefaultBand(QStringLiteral("450 - 470MHz"));
    macList.AddModel(std::move(uhf));

    auto vhf = std::make_unique<TMacType>(QStringLiteral("5918"), 16, QStringLiteral("ZQ-410(VHF)"));
    vhf->SetFreqLimits(67.0, 300.0);
    vhf->SetReservedBlocks(39);
    for (const char *band : {"136 - 150MHz", "136 - 174MHz", "150 - 174MHz", "216 - 223MHz"})
        vhf->AddBand(QString::fromLatin1(band));
    vhf->SetDefaultBand(QStringLiteral("150 - 174MHz"));
    macList.AddModel(std::move(vhf));

    // The title is set on ALL as well, so the main window and about dialog captions come from
    // here.
    all.ProductTitle = QStringLiteral("ZQ-410");
}
