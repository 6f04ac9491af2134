/*
 * Holds the codeplug document: the channel places, function settings, message, model band and file
 * name. Each setter compares the new value first and emits a signal only when the value differs.
 * The clean state of the QUndoStack stands for "unmodified", and its cleanChanged signal is passed
 * on as modifiedChanged. CodeplugEdit opens edit steps through beginEdit and endEdit, and the
 * outermost step takes a snapshot of the whole content. An edit series gives every step made while
 * it is open the same number.
 */
#include "core/codeplug/Codeplug.h"

#include "core/i18n/TLanguage.h"
#include "core/values/TFrqList.h"
#include "core/values/TMacType.h"

Codeplug::Codeplug(QObject *parent) : QObject(parent)
{
    // modified() is the negation of clean, so the signal carries the inverse of the stack's flag.
    connect(&m_history, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

std::optional<Channel> Codeplug::channel(int number) const
{
    if (number < 1 || number > m_channels.size())
        return std::nullopt;
    return m_channels[number - 1];
}

void Codeplug::setChannel(int number, const std::optional<Channel> &channel)
{
    // An equal channel emits nothing, so views and edit steps see only real changes.
    if (number < 1 || number > m_channels.size() || m_channels[number - 1] == channel)
        return;
    m_channels[number - 1] = channel;
    emit channelsChanged(number, number);
}

void Codeplug::clearChannels(int channelCount)
{
    const int before = int(m_channels.size());
    // fill with a size also resizes the vector, and a negative count gives no places.
    m_channels.fill(std::nullopt, qMax(channelCount, 0));
    announceAllChannels(before);
}

void Codeplug::announceAllChannels(int placesBefore)
{
    // Also when no place is left: the views must drop the rows they show.
    const int last = qMax(placesBefore, int(m_channels.size()));
    if (last > 0)
        emit channelsChanged(1, last);
}

void Codeplug::setFun(const TFun &fun)
{
    if (m_fun == fun)
        return;
    m_fun = fun;
    emit funChanged();
}

void Codeplug::setMessage(const TEnMsg &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

void Codeplug::resetSettings()
{
    // The work is done on copies so that the setters compare against the old values and emit only
    // for what changed.
    TFun fun = m_fun;
    TEnMsg message = m_message;
    ResetSettings(fun, message);
    setFun(fun);
    setMessage(message);
}

void Codeplug::setModified(bool modified)
{
    // resetClean leaves the stack with no clean index, so no undo or redo can reach an unmodified
    // state until a later save sets one.
    if (modified)
        m_history.resetClean();
    else
        m_history.setClean();
}

CodeplugContent Codeplug::content() const
{
    CodeplugContent content;
    content.model = m_modelBand.CurrentModel;
    content.modelCode = m_modelBand.ModelCode;
    content.bandText = m_modelBand.BandText;
    content.channels = m_channels;
    content.fun = m_fun;
    content.message = m_message;
    return content;
}

void Codeplug::setContent(const CodeplugContent &content)
{
    // A different model, or the same model under another code, rebuilds the channel places.
    // Otherwise only the band is set and only channels that differ are stored, each with its own
    // channelsChanged. Places beyond the content's channels go out of use, and extra channels are
    // dropped.
    if (content.model && (content.model != m_modelBand.CurrentModel || content.modelCode != m_modelBand.ModelCode)) {
        setModel(content.model, content.bandText, content.modelCode);
        placeChannels(content.channels);
    } else {
        setBand(content.bandText);
        for (int k = 1; k <= channelCount(); ++k) {
            const std::optional<Channel> wanted = k <= content.channels.size() ? content.channels[k - 1] : std::nullopt;
            if (channel(k) != wanted)
                setChannel(k, wanted);
        }
    }
    setFun(content.fun);
    setMessage(content.message);
}

void Codeplug::placeChannels(QVector<std::optional<Channel>> channels)
{
    // The vector is cut, or padded with unused places, to the current model's channel count.
    channels.resize(qMax(m_modelBand.ChannelCount, 0));
    const int before = int(m_channels.size());
    m_channels = std::move(channels);
    announceAllChannels(before);
}

const TLanguage &Codeplug::stepLanguage() const
{
    // Steps named before setStepLanguage is called use a default-constructed TLanguage.
    static const TLanguage builtIn;
    return m_stepLanguage ? *m_stepLanguage : builtIn;
}

void Codeplug::beginEditSeries()
{
    // Each series takes a fresh number from an ever-increasing counter, so a new series never
    // shares a number with an older one; 0 means no series is open.
    m_series = ++m_lastSeries;
}

void Codeplug::endEditSeries()
{
    m_series = 0;
}

bool Codeplug::beginEdit(const EditStep &step)
{
    // Nested steps only raise the depth; the snapshot belongs to the outermost step.
    if (m_editDepth++ > 0)
        return false;
    m_editStep = step;
    m_editBefore = content();
    return true;
}

CodeplugContent Codeplug::endEdit(EditStep &step)
{
    --m_editDepth;
    step = m_editStep;
    // The snapshot is moved out, and the member stays empty until the next outermost step.
    return std::exchange(m_editBefore, {});
}

void Codeplug::setModel(const TMacType *model, const QString &bandText, const QString &modelCode)
{
    MakeModelCurrent(m_modelBand, model);
    if (!modelCode.isEmpty())
        m_modelBand.ModelCode = modelCode;
    AssignBandText(m_modelBand, bandText);
    // Emitted without comparing, since the model, code and band may all have been replaced.
    emit modelChanged();
}

void Codeplug::setBand(const QString &bandText)
{
    if (bandText == m_modelBand.BandText)
        return;
    AssignBandText(m_modelBand, bandText);
    emit modelChanged();
}

void Codeplug::setFileName(const QString &fileName)
{
    if (m_fileName == fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(fileName);
}

void Codeplug::apply(const CodeplugImage &image)
{
    // The model goes first, so that placeChannels sizes the places to the new model's channel
    // count.
    setModel(image.model, image.bandText, image.modelCode);
    placeChannels(image.channels);
    setFun(image.fun);
    setMessage(image.message);
}

void ResetSettings(TFun &fun, TEnMsg &message)
{
    fun.ResetDefaults();
    message.ResetDefaults();
}

CodeplugImage CodeplugImageOf(const Codeplug &codeplug)
{
    CodeplugImage image;
    image.model = codeplug.modelBand().CurrentModel;
    image.modelCode = codeplug.modelBand().ModelCode;
    image.bandText = codeplug.modelBand().BandText;
    image.channels = codeplug.channels();
    image.fun = codeplug.fun();
    image.message = codeplug.message();
    return image;
}
