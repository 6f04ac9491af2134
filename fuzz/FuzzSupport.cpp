/*
 * Builds the shared state of the fuzz targets once per process: an application object, a temporary
 * directory and the program's context over it, all held by a FuzzWorld that is never destroyed.
 * StartFuzzing also installs a silent message handler and makes model 5917 current. StartFuzzing
 * must run before FuzzDirectory, which dereferences the directory. UseModel resets the current
 * model to an empty channel table, and FuzzFail ends the process.
 */
#include "FuzzSupport.h"

#include "core/app/Globals.h"
#include "core/app/TfMaindb.h"
#include "core/base/ShowMessage.h"
#include "core/base/TALL.h"
#include "core/codeplug/Codeplug.h"
#include "core/values/TMacList.h"
#include "core/values/TMacType.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct FuzzWorld
{
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TfMaindb> db;
};

// Never destroyed: Qt's own statics go before it at exit, and the process ends anyway.
FuzzWorld &world()
{
    static FuzzWorld *w = new FuzzWorld;
    return *w;
}

}

void StartFuzzing(int *argc, char ***argv)
{
    FuzzWorld &w = world();
    // The context is created last, so a second call after a full start does nothing.
    if (w.db)
        return;
    w.app = std::make_unique<QCoreApplication>(*argc, *argv);
    w.dir = std::make_unique<QTemporaryDir>();
    w.db = std::make_unique<TfMaindb>(w.dir->path());
    // ZQ_FUZZ_MESSAGES=1 prints the messages, for replaying an input by hand.
    static const bool print = qEnvironmentVariableIntValue("ZQ_FUZZ_MESSAGES") != 0;
    SetMessageHandler([](const QString &, const QString &text, int type) {
        if (print)
            std::fprintf(stderr, "message %d: %s\n", type, text.toLocal8Bit().constData());
        // Questions are declined: RetryCancel answers Cancel, YesNo answers No, and every other
        // message answers Ok.
        return type == MsgRetryCancel ? int(ResultCancel) : type == MsgYesNo ? int(ResultNo) : int(ResultOk);
    });
    UseModel(QStringLiteral("5917"));
}

QString FuzzDirectory()
{
    return world().dir->path();
}

void UseModel(const QString &code)
{
    const TMacType *model = MacList->FindByCode(code);
    if (!model)
        FuzzFail(QStringLiteral("the catalogue has no model %1").arg(code));
    Document->setModel(model, model->DefaultBand);
    Document->clearChannels(Document->modelBand().ChannelCount);
    // Leaves the fresh model marked unmodified.
    Document->setModified(false);
}

QByteArray InputBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

void FuzzFail(const QString &why)
{
    std::fprintf(stderr, "FUZZ PROPERTY FAILED: %s\n", why.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}
