/*
 * Gives each test a fresh TfMaindb over an empty temporary directory and makes a model current by
 * its code.
 */
#include "support/CoreFixture.h"

#include "core/app/Globals.h"
#include "core/base/TALL.h"
#include "core/codeplug/ChannelTable.h"
#include "core/codeplug/Codeplug.h"
#include "core/values/TMacList.h"

void CoreFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    db = std::make_unique<TfMaindb>(dir.path());
    useModel(QStringLiteral("5917"));
}

void CoreFixture::TearDown()
{
    db.reset();
}

void CoreFixture::useModel(const QString &code, const QString &band)
{
    const TMacType *model = MacList->FindByCode(code);
    ASSERT_NE(model, nullptr);
    // An empty band means the model's DefaultBand.
    Document->setModel(model, band.isEmpty() ? model->DefaultBand : band);
    Document->clearChannels(Document->modelBand().ChannelCount);
    // Choosing the model and clearing the channels leave the document unmodified for the test.
    Document->setModified(false);
}

QString CoreFixture::pathOf(const QString &name) const
{
    return dir.filePath(name);
}
