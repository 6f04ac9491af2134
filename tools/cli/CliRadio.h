#pragma once

#include "core/codeplug/Codeplug.h"

#include <QStringList>

#include <optional>

// The radio commands of the command-line tool, on the same transfer engine as the dialogs.
int RunPorts(const QStringList &args);
int RunRead(const QStringList &args);
int RunWrite(const QStringList &args);
QString CliRadioUsage();

// The codeplug of a fresh start: the first model with its default band, no channels.
void LoadStartupCodeplug();

// Reads the radio on the port (COMn or a device path) into an image, leaving the codeplug in
// memory as it is; nothing when it could not be read (the reason has been printed).
std::optional<CodeplugImage> ReadRadioCodeplug(const QString &port);
