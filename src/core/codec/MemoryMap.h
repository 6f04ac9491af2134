#pragma once

#include <QVector>

class TMacType;

// One 16-byte record of a codeplug: what it holds, where the radio keeps it and the command
// that writes it there.
struct MapRecord
{
    enum class Kind { Header, Spare, Channel, Reserved, SettingsA, SettingsB, Message, Identity, ChannelMap };
    static constexpr int NoAddress = -1;

    Kind kind = Kind::Spare;
    // Channel number, message part (1-4), reserved record, or channel map (1-4); 0 otherwise.
    int index = 0;
    // Address in the radio's memory; NoAddress for the records only a data file holds.
    int address = NoAddress;
    // 'W', or 'Y' for settings record B; 0 for the records never sent to the radio.
    char command = 0;

    // Message parts and channel maps cut two texts into two pieces each: part 1 and 2 are the
    // first and second piece of the first text (Line1, the channels in use), 3 and 4 those of
    // the second (Line2, the scan list).
    int text() const { return (index + 1) / 2; }
    int firstCharacter() const { return (index + 1) % 2 * pieceLength(); }
    int pieceLength() const;

    bool operator==(const MapRecord &) const = default;
};

// Where every record of a model's codeplug lies and the order in which each of its users
// handles them: the data file, a read and a write. Nothing else knows an address.
class MemoryMap
{
public:
    static constexpr int RecordLength = 16;

    explicit MemoryMap(const TMacType &model);

    // Record i of a data file lies at byte RecordLength * i.
    const QVector<MapRecord> &DataFile() const { return m_file; }
    const QVector<MapRecord> &Read() const { return m_read; }
    const QVector<MapRecord> &Write() const { return m_write; }

    // The progress bar of a transfer counts every record but the spare record and settings
    // record B, so it is full before the last record has been sent.
    int ReadProgressMaximum() const { return progressMaximum(m_read); }
    int WriteProgressMaximum() const { return progressMaximum(m_write); }

private:
    static int progressMaximum(const QVector<MapRecord> &order);

    QVector<MapRecord> m_file;
    QVector<MapRecord> m_read;
    QVector<MapRecord> m_write;
};
