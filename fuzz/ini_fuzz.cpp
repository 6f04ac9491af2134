// The INI reader on arbitrary files: reading and writing back unchanged must give the same
// bytes, and a key written must read back as written while every other key keeps its value.
#include "FuzzSupport.h"

#include "core/base/IniFile.h"

#include <QStringList>

namespace {

struct Name
{
    const char *section;
    const char *key;
};

const Name Names[] = {
    {"SysInfo", "Com"},           {"SysInfo", "DefaultLanguage"}, {"SysInfo", "Language"},
    {"SysInfo", "Chinese"},       {"Language", "Confirmation"},   {"Language", "CodePage"},
    {"Language", "ComError"},     {"fMainFrm", "fMainFrm.Caption"}, {"Ports", "COM200"},
    {"A", "k"},
};

QStringList readAll(const IniFile &ini)
{
    QStringList values;
    for (const Name &n : Names)
        values << ini.readString(QString::fromLatin1(n.section), QString::fromLatin1(n.key), QStringLiteral("\x01"));
    return values;
}

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The last byte picks the file name, which takes part in choosing the encoding.
    const QString path = size > 0 && data[size - 1] % 2 ? QStringLiteral("Chinese.Ini") : QStringLiteral("SysInfo.Ini");
    const QByteArray bytes = InputBytes(data, size);
    IniFile ini(path, bytes);
    if (ini.toBytes() != bytes)
        FuzzFail(QStringLiteral("a file read and not changed is not written back byte for byte"));
    const QStringList before = readAll(ini);
    for (const QString &value : before)
        if (value.size() > IniFile::MaxValueBytes)
            FuzzFail(QStringLiteral("a value of %1 characters was read").arg(value.size()));

    const QString written = QStringLiteral("COM7 \"x\"");
    if (!ini.writeString(QStringLiteral("SysInfo"), QStringLiteral("Com"), written))
        return 0;
    const IniFile again(path, ini.toBytes());
    QStringList expected = before;
    expected[0] = written;
    const QStringList after = readAll(again);
    // The writer keeps the file in an encoding a new reading recognises, so every value reads
    // back, also when the line replaced held the only bytes that decided the encoding.
    if (again.encoding() != ini.encoding())
        FuzzFail(QStringLiteral("the file written reads in another encoding"));
    for (int i = 0; i < int(after.size()); ++i)
        if (after[i] != expected[i])
            FuzzFail(QStringLiteral("after writing [SysInfo] Com, [%1] %2 reads \"%3\" instead of \"%4\"")
                         .arg(QString::fromLatin1(Names[i].section), QString::fromLatin1(Names[i].key), after[i],
                              expected[i]));
    return 0;
}
