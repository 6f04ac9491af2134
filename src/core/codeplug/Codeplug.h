#pragma once

#include "core/codeplug/EditStep.h"
#include "core/values/Channel.h"
#include "core/values/CodeplugImage.h"
#include "core/values/ModelBand.h"
#include "core/values/TEnMsg.h"
#include "core/values/TFun.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <QVector>

#include <optional>

class TFrqList;
class TLanguage;
class TMacType;

// The codeplug being edited: its model and band with their limits, the channels as values, the
// function settings, the embedded message, whether they hold unsaved changes and the file they
// belong to. Every change goes through it and is announced, so that views and the edit history
// can follow it. The test frequencies are not part of the codeplug.
class Codeplug : public QObject
{
    Q_OBJECT
public:
    explicit Codeplug(QObject *parent = nullptr);

    // The number of channel places, the model's channel count.
    int channelCount() const { return int(m_channels.size()); }
    // Channel k at index k - 1; empty: not in use.
    const QVector<std::optional<Channel>> &channels() const { return m_channels; }
    // Channel `number` (from 1); nothing when it is not in use or there is no such channel.
    std::optional<Channel> channel(int number) const;
    // Puts a channel in place `number`, or takes the place out of use; a number outside
    // 1 .. channelCount() changes nothing.
    void setChannel(int number, const std::optional<Channel> &channel);
    // channelCount places, none in use.
    void clearChannels(int channelCount);

    const TFun &fun() const { return m_fun; }
    void setFun(const TFun &fun);
    const TEnMsg &message() const { return m_message; }
    void setMessage(const TEnMsg &message);
    // Function settings to their defaults and an empty message.
    void resetSettings();

    // The model and band, with their limits.
    const ModelBand &modelBand() const { return m_modelBand; }

    // Unsaved changes: the edit history is away from the step last saved or opened. Clearing
    // the flag makes the current step the saved one, so that undoing back to it clears the flag
    // again. Setting it without a step (a confirmed dialog that changed nothing, a read equal to
    // what it replaced) leaves no step saved, so that no undo can clear it.
    bool modified() const { return !m_history.isClean(); }
    void setModified(bool modified);

    // The edit history. Its steps come from CodeplugEdit.
    QUndoStack &undoStack() { return m_history; }
    // While a series of edits is open, each step joins the one before it when that is the
    // series' latest step: a cell changed many times while its box is open is one step, and
    // one changed back to where it began leaves none. A new series never joins an older one.
    void beginEditSeries();
    void endEditSeries();
    // The open series, 0 for none.
    int editSeries() const { return m_series; }
    // The texts the steps of the edit history are named in (the built-in ones until set).
    const TLanguage &stepLanguage() const;
    void setStepLanguage(const TLanguage &language) { m_stepLanguage = &language; }
    CodeplugContent content() const;
    // Makes the content current, announcing only the channels that differ; another model than
    // the current one is made current first, with as many channel places as it has.
    void setContent(const CodeplugContent &content);

    // Makes a model of the catalogue and one of its bands current: the model's code, name,
    // channel count and limits and the band's limits. A file or a radio may carry another code
    // of the model (modelCode); a save then writes that one back. The channels, settings and
    // edit history are the caller's to renew.
    void setModel(const TMacType *model, const QString &bandText, const QString &modelCode = QString());
    // Another band of the current model.
    void setBand(const QString &bandText);

    // The data file the codeplug was opened from or last saved to; empty for none.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName);

    // Replaces model, band, settings, message and channels with a decoded codeplug. Whether the
    // result counts as modified is the caller's to say.
    void apply(const CodeplugImage &image);

signals:
    // Channels first to last (numbers from 1) may have changed.
    void channelsChanged(int first, int last);
    void funChanged();
    void messageChanged();
    void modifiedChanged(bool modified);
    void fileNameChanged(const QString &fileName);
    void modelChanged();

private:
    friend class CodeplugEdit;
    // An edit step begins: true for the outermost one, whose step and content are kept.
    bool beginEdit(const EditStep &step);
    // The outermost step ends: the content and step noted at its beginning.
    CodeplugContent endEdit(EditStep &step);
    // Every channel may have changed, and the number of places was placesBefore.
    void announceAllChannels(int placesBefore);
    // The channels in as many places as the current model has, all announced.
    void placeChannels(QVector<std::optional<Channel>> channels);

    QVector<std::optional<Channel>> m_channels; // channel k at index k - 1
    TFun m_fun;
    TEnMsg m_message;
    ModelBand m_modelBand;
    const TLanguage *m_stepLanguage = nullptr;
    QString m_fileName;
    QUndoStack m_history;
    int m_editDepth = 0;
    EditStep m_editStep;
    CodeplugContent m_editBefore;
    int m_series = 0;
    int m_lastSeries = 0;
};

// Function settings to their defaults and an empty message; the test frequencies stay.
void ResetSettings(TFun &fun, TEnMsg &message);

// The codeplug in memory as an image: model, band, channels, settings and message.
CodeplugImage CodeplugImageOf(const Codeplug &codeplug);
