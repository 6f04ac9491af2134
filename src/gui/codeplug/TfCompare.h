#pragma once

#include "core/codeplug/Codeplug.h"
#include "core/codeplug/CodeplugComparison.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class TitledTable;

// The compare window: how the open codeplug and another one (from a file, later a radio) differ,
// one row per difference with its value in each, in the current language. It stays open beside
// the channel window and follows every change of the open codeplug; "Go to Channel" (or a double
// click) asks for the selected difference's channel to be shown.
class TfCompare : public QDialog
{
    Q_OBJECT
public:
    explicit TfCompare(QWidget *parent = nullptr);

    // The codeplug to compare the open one with, where it came from (a file's path) and what the
    // user should know about how it was read.
    void SetOther(const CodeplugImage &other, const QString &source, const QStringList &notes = {});
    // Offers a button that takes the other codeplug (a radio's) as the open one; take is given
    // it. SetOther withdraws the offer.
    void OfferTake(std::function<void(const CodeplugImage &)> take);
    // Compares again and lists the differences in the current language.
    void Refresh();
    // After a change of language: the window's texts and the differences.
    void Relabel();

    const QList<CodeplugDifference> &Differences() const { return m_differences; }

    QLabel *lOther = nullptr;
    QLabel *stOther = nullptr;
    QLabel *stNotes = nullptr;
    QLabel *lSame = nullptr;
    TitledTable *gvDifferences = nullptr;
    QPushButton *btnGoTo = nullptr;
    QPushButton *btnTakeOther = nullptr;
    QPushButton *btnClose = nullptr;

signals:
    // The user wants to see this channel's column (ColRx for a channel as a whole).
    void channelChosen(int number, int column);

private:
    void GoToChannel();
    void UpdateGoTo();
    // The selected row's difference; nullptr when no row is selected.
    const CodeplugDifference *SelectedDifference() const;
    // Many changes of the codeplug at once bring one new comparison.
    void ScheduleRefresh();

    CodeplugImage m_other;
    std::function<void(const CodeplugImage &)> m_take;
    // The texts of the language the windows show, taken anew on a change of language.
    ComparisonTexts m_texts;
    QList<CodeplugDifference> m_differences;
    bool m_refreshPending = false;
};
